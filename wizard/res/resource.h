// Resource identifiers of the configuration wizard.
#pragma once

#include "PagesRes.h"
#include "PicturesRes.h"
#include "DialogRes.h"
#include "DeviceRes.h"
#include "LocationRes.h"

// Strings.
#define IDS_DEVICE_TIMEOUT          2
// Strings share one set of numbers with the IDS_ values of the headers included above, so a new
// one must avoid those as well. A dialog template may have the same number: 133 is both IDD_COMMIT
// and IDS_SWITCH_FRENCH.
#define IDS_CANCEL_INSTALL          108
#define IDS_VIEWER_RUNNING          109
#define IDS_FIRMWARE_PCI_U          111
// The texts of the IDS_SWITCH_ strings serve as keys in CSwitchTypeMap, so they must differ from
// one another.
#define IDS_SWITCH_ATT_5ESS         119
#define IDS_SWITCH_NI1              120
#define IDS_SWITCH_DMS100           122
#define IDS_SWITCH_ETSI             123
#define IDS_FIRMWARE_EUROPEAN       127
#define IDS_FIRMWARE_NORTH_AMERICAN 129
#define IDS_SWITCH_GERMAN           132
#define IDS_SWITCH_FRENCH           133
#define IDS_MODEM_PRODUCT           135
#define IDS_DEVLOADER               139
#define IDS_CANCEL_CHANGES          141
// This string and the next two are the answers of CSwitchTypeMap::CheckNumbersByName.
#define IDS_PHONE_INCOMPLETE        145
#define IDS_ENTER_SPID              146
#define IDS_PHONE_REQUIRED          147
#define IDS_WARNING                 151
#define IDS_RESTART_WINDOWS         159
#define IDS_BOARD_PCI_ST            184
#define IDS_BOARD_PCI_U             185
#define IDS_BOARD_ONDO_ST           186
#define IDS_BOARD_ONDO_U            187
#define IDS_FAMILY_PREFIX           188
#define IDS_TITLE_ONDO              189
#define IDS_TITLE_PCI               190
#define IDS_MODEM_PART_NUMBER       193
#define IDS_CANNOT_REGISTER         194
#define IDS_CANNOT_OPEN_DRIVER      195
