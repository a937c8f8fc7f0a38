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

// The main frame (menu without a document, accelerators, icon, tool bar, title) and the
// documents' templates (menu and document string).
#define IDR_MAINFRAME 128
#define IDR_LUMARO_DEVICE 129
#define IDR_LOG_DOCUMENT 134
#define IDS_DEVICE_PATH 133

// Dialogs and pictures.
#define IDD_ABOUTBOX 100
#define IDD_SELECT_ADAPTER 140
#define IDB_ABOUT 141
#define IDC_ADAPTER_LIST 1002

// Commands of the viewer's menus.
#define ID_TRACE_START 32771
#define ID_TRACE_STOP 32772
#define ID_VIEW_CARD_STATUS 32789
#define ID_FILE_OPEN_LOG 32790
#define ID_FILE_OPEN_LOG_NODOC 32791
#define ID_VIEW_CARD_STATISTICS 32793
#define ID_VIEW_INFORMATION 32794
#define ID_FILE_SAVE_DIAGNOSTICS 32795
#define ID_VIEW_OPTIONS 32797

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// The Options sheet's pages and their check boxes.
#define IDD_TRACE_OPTIONS 175
#define IDD_VIEW_OPTIONS 106
#define IDC_KEEP_ADDED_ITEM_VISIBLE 1044
#define IDC_DCHANNEL_TRACE 1045
#define IDC_ASCII_TRACE 1046
#define IDC_LAYER1_TRACE 1047
