// Resource identifiers of the diagnostics viewer.
#pragma once

#define IDS_SAVE_TRACE_LOG 130
#define IDS_DEVICE_NOT_RESPONDING 131
#define IDS_NOT_A_LOG_FILE 135
#define IDS_CANNOT_REGISTER 137
#define IDS_WARNING 141
#define IDS_FILE_IN_USE 142
#define IDS_NO_DRIVER_COMMUNICATION 143
#define IDS_RESTART_TRACE 144
#define IDS_INFORMATION 145

// Commands of the device document.
#define ID_TRACE_START 32771
#define ID_TRACE_STOP 32772
#define ID_TRACE_OPTIONS 32797

// The Options sheet's pages and their check boxes.
#define IDD_TRACE_OPTIONS 175
#define IDD_VIEW_OPTIONS 106
#define IDC_KEEP_ADDED_ITEM_VISIBLE 1044
#define IDC_DCHANNEL_TRACE 1045
#define IDC_ASCII_TRACE 1046
#define IDC_LAYER1_TRACE 1047
