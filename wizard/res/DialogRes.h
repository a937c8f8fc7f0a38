// Resource identifiers of the setup dialog: its template, controls and strings.
#pragma once

// The setup dialog and its controls.
#define IDD_CONFIG_DIALOG           134
#define IDC_TREE                    1008
#define IDC_APPLY_NOW               1191
#define IDC_UPDATE                  1193
#define IDC_LINE_STATUS_LABEL       1198
#define IDC_LINE_STATUS             1179
#define IDC_NT_DIAGNOSTICS          1138

// Strings.
#define IDS_NO_DYNAMIC_CHANGE       126
#define IDS_DRIVER_LOST             130
#define IDS_CALL_ACTIVE             148
#define IDS_RESTART_TO_ACTIVATE     149
#define IDS_CONNECTION_MAY_BE_ACTIVE 150
#define IDS_NOT_APPLIED             152
