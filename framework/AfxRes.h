// The class library's standard command, control-bar and string ids. Plain defines, so that the
// programs' resource scripts include this header too.
#pragma once

// File commands; the recent-file list is ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16.
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_CLOSE 0xE102
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_PRINT 0xE107
#define ID_FILE_MRU_FILE1 0xE110
#define ID_FILE_MRU_FILE16 0xE11F

// Edit commands.
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_UNDO 0xE12B

// Window menu of a multiple-document frame.
#define ID_WINDOW_NEW 0xE130
#define ID_WINDOW_ARRANGE 0xE131
#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134
#define ID_WINDOW_SPLIT 0xE135

// Application commands.
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151

// Control bars: their window ids are also the View menu's commands that show and hide them.
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
// The first pane of a frame (its view or splitter); a splitter's panes count from it.
#define AFX_IDW_PANE_FIRST 0xE900
// The first MDI child's id in the Window menu's list of windows.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// Status-bar panes.
#define ID_SEPARATOR 0
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703

// Framework strings (their texts are built in, see AfxGlobals.cpp).
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF104
#define AFX_IDP_COMMAND_FAILURE 0xF109
