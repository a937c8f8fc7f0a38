// Resource identifiers of the uninstaller (no windows.h: the portable parts include it too).
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_UNINSTALL_DIALOG 102
#define IDS_PCI 110
#define IDS_PCMCIA 111
#define IDR_MAINFRAME 128
#define IDB_LOGO 130

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
#define IDC_STATUS 1000
#define IDC_PROMPT 1001
#define IDC_YES 1002
#define IDC_PROGRESS 1003

// System-menu command of the About box.
#define IDM_ABOUTBOX 0x0010
