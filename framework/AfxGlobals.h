// The application-wide helpers of the class library: the application object, the instance and
// resource handles, resource strings and message boxes captioned with the application's name.
#pragma once
#include <windows.h>

#include "CString.h"

class CWinApp;
class CWnd;

// Command of the Help key and menu item; an application's message map routes it to its help handler.
#define ID_HELP 0xE146
// Asks a window for the help of what it shows: TRUE when it called Windows Help. lParam is a help
// context, or 0 for the window's own (a dialog's: HID_BASE_RESOURCE + its help id).
#define WM_COMMANDHELP 0x0365
// Help contexts of resources (dialog templates) start here.
#define HID_BASE_RESOURCE 0x00020000UL
// String resource with the application's title; when absent the executable's name is used.
#define AFX_IDS_APP_TITLE 0xE000

// The one application object of the program, or null before it is constructed.
CWinApp* AfxGetApp();
// The module whose resources the programs load (the executable).
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The application's main window, or null.
CWnd* AfxGetMainWnd();

// Window classes of the framework's windows: frames, views and splitters, and the main frame of
// a multiple-document program.
#define AFX_WNDFRAMEORVIEW "AfxFrameOrView40d"
#define AFX_WNDMDIFRAME "AfxMDIFrame40d"
// Registers a framework class (redraw on resize, double clicks, arrow cursor, window colour, the
// default window procedure) unless this program has it already; FALSE when that fails.
BOOL AfxRegisterFrameworkClass(const char* lpszClassName, HICON hIcon = nullptr);

// Loads string resource nID into str, or the framework's own text of a framework id the program
// does not carry. FALSE, leaving str empty, when there is no such string.
BOOL AfxLoadString(UINT nID, CString& str);

// A modal message box owned by the main window and captioned with the application's name.
// Without an icon in nType, OK/OK-Cancel/Yes-No/Yes-No-Cancel boxes get the exclamation icon.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
