/*
 * Finds the Windows and system directories, picks the links this system gets and saves each as a
 * shell link file. CreateShortcuts starts COM before each link and CreateShortcut ends it again,
 * so the two must change together. A link that fails does not stop the next one, as its result is
 * dropped.
 */
#include "StartMenuShortcuts.h"

#include <objidl.h>
#include <shlobj.h>

namespace {

constexpr int kBusPci = 5;
// Windows 98 and later report minor version 10 and up; only Windows 95 gets the uninstall link.
constexpr DWORD kWindows98Minor = 10;

struct Link {
    const char* file;
    const char* description;
};
const Link kPciWizard = {"\\Halvex Corvanta PCI Wizard.lnk", "Halvex Corvanta PCI Wizard"};
const Link kPcCardWizard = {"\\Halvex Corvanta Ondo Series Wizard.lnk", "Halvex Corvanta Ondo Series Wizard"};
const Link kViewer = {"\\Halvex BRI Diagnostics.lnk", "Corvanta Diagnostics"};
const Link kUninstaller = {"\\Halvex Uninstall.lnk", "Corvanta Uninstall"};

CString Directory(UINT(WINAPI* get)(LPSTR, UINT)) {
    char path[MAX_PATH] = {};
    UINT length = get(path, sizeof path);
    // The system call returns 0 on failure and the needed size when the buffer is too small; both
    // give an empty text.
    return length == 0 || length >= sizeof path ? CString() : CString(path);
}

BOOL IsWindows95() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwMinorVersion < kWindows98Minor;
}

}  // namespace

InstallPaths InstallPaths::OfThisSystem() {
    return {Directory(GetWindowsDirectoryA), Directory(GetSystemDirectoryA)};
}

// For "C:\WINDOWS" the backslash is at 2 and the first 3 characters, "C:\", are returned; without
// a backslash the text comes back whole.
CString InstallPaths::DriveRoot() const {
    int slash = windowsDir.Find('\\');
    return slash < 0 ? windowsDir : windowsDir.Left(slash + 1);
}

void CreateShortcuts(const InstallPaths& paths, int busKind) {
    const CString folder = paths.StartMenuFolder();
    CreateDirectoryA(folder, nullptr);  // its parent must exist; an existing folder is fine

    struct Entry {
        const Link& link;
        CString target;
    };
    // The uninstaller must stay last: when IsWindows95 is false, the count of 2 cuts it off.
    const Entry entries[] = {
        {busKind == kBusPci ? kPciWizard : kPcCardWizard, paths.Wizard()},
        {kViewer, paths.Viewer()},
        {kUninstaller, paths.Uninstaller()},
    };
    const int count = IsWindows95() ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        // Has to stay inside the loop, since CreateShortcut has undone the previous start.
        if (CoInitialize(nullptr) != S_OK) return;
        CreateShortcut(folder + entries[i].link.file, entries[i].target, entries[i].link.description);
    }
}

HRESULT CreateShortcut(const char* link, const char* target, const char* description) {
    IShellLinkA* shellLink = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                      reinterpret_cast<void**>(&shellLink));
    if (SUCCEEDED(result)) {
        shellLink->SetPath(target);
        shellLink->SetDescription(description);
        IPersistFile* file = nullptr;
        result = shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
        if (SUCCEEDED(result)) {
            WCHAR wideLink[MAX_PATH] = {};
            // Save takes a wide path; the length -1 converts the terminator too, and a path that
            // does not fit MAX_PATH gives 0.
            if (MultiByteToWideChar(CP_ACP, 0, link, -1, wideLink, MAX_PATH))
                result = file->Save(wideLink, TRUE);
            else
                result = HRESULT_FROM_WIN32(GetLastError());
            file->Release();
        }
        shellLink->Release();
    }
    // Runs on failure too, and after both interfaces are released, since they must not be used
    // once COM has ended.
    CoUninitialize();
    return result;
}
