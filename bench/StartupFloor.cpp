// The platform floor of the start-up benchmark: the costly platform calls that the wizard makes
// from its start until its setup dialog is idle, in the same order and nothing else: the common
// controls; the animation clip written from a resource to a file; three shell links, each with
// its own component-system initialisation; a modeless dialog with the tree and a child property
// sheet made with one page; that page's MCI window opening the clip and playing it from the start;
// then the page swapped for three others (the old page's MCI device closed, the new first page's
// opened and played) and page 0 made active again. Without the class library, the registry, the
// driver or any picture, it is what any program doing those steps pays on this platform, a lower
// bound of the wizard's own start-up. Cancel ends it and removes the clip and the links.
#include <windows.h>
#include <commctrl.h>
#include <objidl.h>
#include <shlobj.h>
#include <vfw.h>

#include "StartupFloorRes.h"

namespace {

// WS_CHILD | WS_VISIBLE | MCIWNDF_NOERRORDLG | MCIWNDF_NOTIFYMODE | MCIWNDF_NOMENU | MCIWNDF_NOPLAYBAR
constexpr DWORD kAnimationStyle = 0x5000410A;
constexpr DWORD kChildSheetStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr int kSwappedInPages = 3;
const char kClipFile[] = "FloorTmp.avi";

HINSTANCE g_instance;
char g_linkFolder[MAX_PATH];

void LinkPath(int index, char* path) { wsprintfA(path, "%s\\Floor link %d.lnk", g_linkFolder, index + 1); }

bool WriteClip() {
    HRSRC found = FindResourceA(g_instance, MAKEINTRESOURCEA(IDR_FLOOR_AVI), "AVI");
    HGLOBAL loaded = found ? LoadResource(g_instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return false;
    HANDLE file = CreateFileA(kClipFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, bytes, SizeofResource(g_instance, found), &written, nullptr);
    CloseHandle(file);
    return wrote != FALSE;
}

void MakeLinks() {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    wsprintfA(g_linkFolder, "%sPlatform floor", temp);
    CreateDirectoryA(g_linkFolder, nullptr);
    char target[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, target, sizeof target);
    for (int i = 0; i < 3; ++i) {
        if (CoInitialize(nullptr) != S_OK) return;
        IShellLinkA* link = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                       reinterpret_cast<void**>(&link)))) {
            link->SetPath(target);
            link->SetDescription("Platform floor");
            IPersistFile* file = nullptr;
            if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
                char path[MAX_PATH];
                WCHAR widePath[MAX_PATH];
                LinkPath(i, path);
                MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH);
                file->Save(widePath, TRUE);
                file->Release();
            }
            link->Release();
        }
        CoUninitialize();
    }
}

void RemoveLinks() {
    for (int i = 0; i < 3; ++i) {
        char path[MAX_PATH];
        LinkPath(i, path);
        DeleteFileA(path);
    }
    RemoveDirectoryA(g_linkFolder);
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    HWND animation = reinterpret_cast<HWND>(GetWindowLongPtrA(page, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        RECT place = {};
        GetWindowRect(GetDlgItem(page, IDC_FLOOR_PLACE), &place);
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
        animation = MCIWndCreateA(page, g_instance, kAnimationStyle, kClipFile);
        SetWindowLongPtrA(page, DWLP_USER, reinterpret_cast<LONG_PTR>(animation));
        if (animation)
            SetWindowPos(animation, nullptr, place.left, place.top, place.right - place.left,
                         place.bottom - place.top, SWP_NOZORDER | SWP_NOREDRAW);
        return TRUE;
    }
    case WM_NOTIFY:
        if (reinterpret_cast<NMHDR*>(lParam)->code == PSN_SETACTIVE && animation) {
            SendMessageA(animation, MCI_SEEK, 0, MCIWND_START);
            SendMessageA(animation, MCI_PLAY, 0, 0);
        }
        return FALSE;
    case WM_DESTROY:
        // The device goes with the page, as the wizard's animation closes it.
        if (UINT device = animation ? static_cast<UINT>(SendMessageA(animation, MCIWNDM_GETDEVICEID, 0, 0)) : 0)
            mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, 0);
        return FALSE;
    }
    return FALSE;
}

HPROPSHEETPAGE MakePage() {
    PROPSHEETPAGEA page = {};
    page.dwSize = PROPSHEETPAGEA_V1_SIZE;
    page.hInstance = g_instance;
    page.pszTemplate = MAKEINTRESOURCEA(IDD_FLOOR_PAGE);
    page.pfnDlgProc = PageProc;
    return CreatePropertySheetPageA(&page);
}

int CALLBACK SheetCallback(HWND, UINT message, LPARAM lParam) {
    // The sheet becomes a child of the dialog, as the wizard's sheet is made.
    if (message == PSCB_PRECREATE && lParam) {
        auto* sheetTemplate = reinterpret_cast<DLGTEMPLATE*>(lParam);
        if (reinterpret_cast<WORD*>(lParam)[1] == 0xFFFF) {
            DWORD* extended = reinterpret_cast<DWORD*>(lParam);  // help id, extended style, style
            extended[3] = kChildSheetStyle | (extended[3] & (DS_SETFONT | DS_3DLOOK));
            extended[2] = 0;
        } else {
            sheetTemplate->style = kChildSheetStyle | (sheetTemplate->style & (DS_SETFONT | DS_3DLOOK));
            sheetTemplate->dwExtendedStyle = 0;
        }
    }
    return 0;
}

HWND MakeSheet(HWND dialog) {
    HPROPSHEETPAGE first = MakePage();
    PROPSHEETHEADERA header = {};
    header.dwSize = PROPSHEETHEADERA_V1_SIZE;
    header.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    header.hwndParent = dialog;
    header.hInstance = g_instance;
    header.pszCaption = "";
    header.nPages = 1;
    header.phpage = &first;
    header.pfnCallback = SheetCallback;
    return reinterpret_cast<HWND>(PropertySheetA(&header));
}

void FillTreeAndSwapPages(HWND dialog, HWND sheet) {
    HWND tree = GetDlgItem(dialog, IDC_FLOOR_TREE);
    TVINSERTSTRUCTA item = {};
    item.hParent = TVI_ROOT;
    item.hInsertAfter = TVI_LAST;
    item.item.mask = TVIF_TEXT | TVIF_STATE;
    item.item.state = item.item.stateMask = TVIS_EXPANDED;
    item.item.pszText = const_cast<char*>("Adapter");
    HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    item.hParent = root;
    item.item.pszText = const_cast<char*>("Line");
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    PropSheet_RemovePage(sheet, 0, nullptr);
    for (int i = 0; i < kSwappedInPages; ++i) PropSheet_AddPage(sheet, MakePage());
    PropSheet_SetCurSel(sheet, nullptr, 0);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        HWND sheet = MakeSheet(dialog);
        SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(sheet));
        if (!sheet) return TRUE;
        RECT tree;
        GetWindowRect(GetDlgItem(dialog, IDC_FLOOR_TREE), &tree);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&tree), 2);
        SetWindowPos(sheet, nullptr, tree.right, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        FillTreeAndSwapPages(dialog, sheet);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            DestroyWindow(dialog);
            PostQuitMessage(0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    g_instance = instance;
    InitCommonControls();
    const bool clip = WriteClip();
    MakeLinks();
    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_FLOOR_DIALOG), nullptr, DialogProc, 0);
    MSG message;
    while (dialog && GetMessageA(&message, nullptr, 0, 0) > 0) {
        HWND sheet = IsWindow(dialog) ? reinterpret_cast<HWND>(GetWindowLongPtrA(dialog, DWLP_USER)) : nullptr;
        if (sheet && PropSheet_IsDialogMessage(sheet, &message)) continue;
        if (IsWindow(dialog) && IsDialogMessageA(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    RemoveLinks();
    if (clip) DeleteFileA(kClipFile);
    return 0;
}
