// Resource identifiers of the PC Card's location pages: its Configure page with the location
// profiles, the location page and the summary page of the New-location wizard.
#pragma once

// Page templates.
#define IDD_COMMIT                  133
#define IDD_LOCATION                135
#define IDD_CONFIGURE_PCMCIA        177

// The Configure page's location row.
#define IDC_LOCATION_COMBO          1012
#define IDC_NEW_LOCATION            1013
#define IDC_REMOVE_LOCATION         1014
// The location page's name.
#define IDC_LOCATION_NAME           1226
// The summary page.
#define IDC_COMMIT_SUMMARY          1229
#define IDC_COMMIT_APPLY_NOW        1230

// Strings.
#define IDS_TIP_NEW_LOCATION        142
#define IDS_SUMMARY_BEFORE          182
#define IDS_SUMMARY_AFTER           183
#define IDS_TIP_SELECT_LOCATION     196
#define IDS_TIP_REMOVE_LOCATION     197
#define IDS_TIP_APPLY_SETTINGS      198
#define IDS_LOCATION_NAME_INVALID   199
#define IDS_LOCATION_NAME_EMPTY     200
