// The set's Start-menu shortcuts, made at every start that found adapters: the wizard (named for
// the first adapter's bus), the diagnostics viewer and, under Windows 95 only, the uninstaller.
#pragma once
#include <windows.h>

#include "CString.h"

// The places the shortcuts are made in and point to, derived from the Windows directory W and
// the system directory S: the program folder lies on the drive root of W ("C:\").
struct InstallPaths {
    CString windowsDir;  // W, without a trailing backslash
    CString systemDir;   // S, without a trailing backslash

    static InstallPaths OfThisSystem();
    CString DriveRoot() const;  // W up to and including its first backslash
    CString StartMenuFolder() const { return windowsDir + "\\Start Menu\\Programs\\Corvanta"; }
    CString Wizard() const { return systemDir + "\\Solwen.exe"; }
    CString Viewer() const { return DriveRoot() + "Corvanta\\Lumaro.exe"; }
    CString Uninstaller() const { return DriveRoot() + "Corvanta\\Kelvor.exe"; }
};

// Makes the Start-menu folder and the links in it; busKind is the first adapter's (5: PCI).
// Whatever cannot be made is skipped; a component-system start that does not give S_OK ends it.
void CreateShortcuts(const InstallPaths& paths, int busKind);

// One shell link (target path and description; nothing else) saved as `link`, replacing a link
// of that name. Balances the caller's component-system start. The last result of the steps.
HRESULT CreateShortcut(const char* link, const char* target, const char* description);
