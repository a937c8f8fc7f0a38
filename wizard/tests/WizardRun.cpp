#include "WizardRun.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "HostProbe.h"
#include "MessagePump.h"

namespace wizard_test {

namespace {
// The temporary path ends in a backslash, so the name can be added directly.
std::string ResultFile() {
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    return std::string(folder) + "HalvexEntry.txt";
}
}  // namespace

WizardRun::WizardRun(bool watchBoxes) : m_boxes(watchBoxes ? new support::MessageBoxResponder : nullptr) {
    if (m_boxes) {
        EXPECT_TRUE(m_boxes->WatchChildren());
    }
    // A file left by an earlier run would otherwise be read as this run's result.
    DeleteFileA(ResultFile().c_str());
}

WizardRun::~WizardRun() {
    // A window can be destroyed only by the thread that created it, so this object must end on the
    // thread that called StatusPicture.
    if (m_probeWindow) DestroyWindow(m_probeWindow);
}

namespace {
// The window procedure has no link to a WizardRun object, so the answer passes through these
// globals, which allow one question at a time.
UINT g_answer = 0;
bool g_answered = false;

LRESULT CALLBACK ProbeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The same string gives the same message number in both processes, and the answer comes back
    // under the number of the question.
    if (message == RegisterWindowMessageA(kAskPictureMessage)) {
        g_answer = static_cast<UINT>(wParam);
        g_answered = true;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

// Asks the program for its current picture by posting it the handle of a hidden window, then waits
// for that window to receive the answer. The window is made on the first call and kept. Returns 0
// if no answer comes within 30 seconds.
UINT WizardRun::StatusPicture() {
    if (!m_probeWindow) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ProbeWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "WizardTestProbe";
        RegisterClassA(&wc);
        m_probeWindow = CreateWindowA("WizardTestProbe", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
    }
    // Cleared before the question is posted, or the previous answer would end the wait at once.
    g_answered = false;
    PostMessageA(m_dialog, RegisterWindowMessageA(kAskPictureMessage), reinterpret_cast<WPARAM>(m_probeWindow), 0);
    return support::PumpUntil([] { return g_answered; }, 30000) ? g_answer : 0;
}

bool WizardRun::Start(const std::string& arguments, bool withResult) {
    const std::string program =
        withResult ? support::BuiltFile("solwen_entry_host.exe") : support::SystemDir() + "\\Solwen.exe";
    return m_program.Start(program, arguments, support::ProgramFolder().c_str());
}

bool WizardRun::WaitForDialog(const char* title, DWORD timeoutMs) {
    // #32770 is the window class of Windows dialogs. The process identifier keeps an equally
    // titled dialog of another program from being taken. The caller's time-out covers this step;
    // the sheet and its page get up to 10 seconds more.
    m_dialog = support::WaitForWindow(m_program.Id(), "#32770", title, timeoutMs);
    // Up once its first poll and pages are in place.
    return m_dialog && support::PumpUntil([this] { return Sheet() != nullptr && ActivePage() != nullptr; }, 10000);
}

bool WizardRun::WaitForExit(DWORD timeoutMs) {
    DWORD exitCode = 0;
    return m_program.WaitForExit(timeoutMs, exitCode);
}

std::string WizardRun::Result() const {
    std::ifstream file(ResultFile());
    // Tells a run that wrote no result from one that wrote an empty one.
    if (!file) return "(none)";
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Posted and not sent, because a button that opens a modal box would hold up a sent message until
// the box is closed.
void WizardRun::Press(int id) const {
    PostMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(m_dialog, id)));
}

std::string WizardRun::Text(int id) const {
    char text[256] = "";
    // The system itself carries window text between processes, so no memory in the program is
    // needed here; a longer text is cut to 255 characters.
    GetDlgItemTextA(m_dialog, id, text, sizeof text);
    return text;
}

bool WizardRun::IsShown(int id) const { return IsWindowVisible(GetDlgItem(m_dialog, id)) != FALSE; }
bool WizardRun::IsEnabled(int id) const { return IsWindowEnabled(GetDlgItem(m_dialog, id)) != FALSE; }

HWND WizardRun::Tree() const { return GetDlgItem(m_dialog, 1008); }

// Lists one level of the tree in display order; a null parent stands for the root items. The
// handles mean something only to the program's tree and are just passed back to it.
std::vector<HTREEITEM> WizardRun::Children(HTREEITEM parent) const {
    std::vector<HTREEITEM> items;
    auto item = reinterpret_cast<HTREEITEM>(SendMessageA(Tree(), TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT,
                                                         reinterpret_cast<LPARAM>(parent)));
    for (; item; item = reinterpret_cast<HTREEITEM>(
                     SendMessageA(Tree(), TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
        items.push_back(item);
    return items;
}

// Sends a message whose lParam must point to a structure in the receiving process: copies the
// structure there, sends, and copies it back into data. With a textSize, a text buffer follows the
// structure and the pointer at textOffset is redirected to it. Both programs must have the same
// pointer size and structure layout. Returns 0 if the process cannot be opened or the memory not
// obtained.
LRESULT WizardRun::SendWithBuffer(HWND window, UINT message, WPARAM wParam, void* data, size_t size,
                                  size_t textOffset, size_t textSize) const {
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, m_program.Id());
    if (!process) return 0;
    auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size + textSize, MEM_COMMIT, PAGE_READWRITE));
    LRESULT result = 0;
    if (remote) {
        std::vector<char> copy(static_cast<char*>(data), static_cast<char*>(data) + size);
        char* local = nullptr;
        if (textSize) std::memcpy(&local, copy.data() + textOffset, sizeof local);
        // The text lies right behind the structure: for a tree item with 128 characters it starts
        // at remote + sizeof(TVITEMA).
        char* text = textSize ? remote + size : nullptr;
        if (textSize) std::memcpy(copy.data() + textOffset, &text, sizeof text);
        WriteProcessMemory(process, remote, copy.data(), size, nullptr);
        result = SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(remote));
        // This also overwrites the caller's text pointer with the address in the other process, so
        // it is put back below once the text is fetched.
        ReadProcessMemory(process, remote, data, size, nullptr);
        if (textSize) {
            ReadProcessMemory(process, text, local, textSize, nullptr);
            std::memcpy(static_cast<char*>(data) + textOffset, &local, sizeof local);
        }
        // The size must be 0 with MEM_RELEASE, which frees the whole block.
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return result;
}

std::string WizardRun::ItemText(HTREEITEM item) const {
    char text[128] = "";
    TVITEMA tv = {};
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    SendWithBuffer(Tree(), TVM_GETITEMA, 0, &tv, sizeof tv, offsetof(TVITEMA, pszText), sizeof text);
    // Ends the text even if the program filled the whole buffer; if nothing could be fetched, it
    // stays empty.
    text[sizeof text - 1] = '\0';
    return text;
}

RECT WizardRun::ItemRect(HTREEITEM item) const {
    // The message takes the item in the rectangle's place.
    RECT rect = {};
    std::memcpy(&rect, &item, sizeof item);
    if (!SendWithBuffer(Tree(), TVM_GETITEMRECT, TRUE, &rect, sizeof rect)) return {};
    return rect;
}

void WizardRun::Select(HTREEITEM item) const {
    // Sent, so the program has dealt with the new selection by the time the call returns.
    SendMessageA(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

HWND WizardRun::Sheet() const {
    // The one child dialog of the dialog.
    for (HWND child = GetWindow(m_dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassNameA(child, name, sizeof name);
        if (std::strcmp(name, "#32770") == 0) return child;
    }
    return nullptr;
}

HWND WizardRun::ActivePage() const {
    HWND sheet = Sheet();
    return sheet ? reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) : nullptr;
}

// Counts the tabs, so pages whose windows have not been created yet are included. Without a sheet
// the count is 0.
int WizardRun::PageCount() const {
    HWND tabs = Sheet() ? reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0)) : nullptr;
    return tabs ? static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

std::vector<std::string> WizardRun::PageTitles() const {
    std::vector<std::string> titles;
    HWND tabs = Sheet() ? reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0)) : nullptr;
    // Without a sheet PageCount is 0, so the loop never uses a null tab control.
    for (int i = 0; i < PageCount(); ++i) {
        char text[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendWithBuffer(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), &item, sizeof item, offsetof(TCITEMA, pszText),
                       sizeof text);
        text[sizeof text - 1] = '\0';
        titles.push_back(text);
    }
    return titles;
}

bool WizardRun::PickComboItem(HWND page, int comboId, const std::string& text) const {
    // The system carries this message's text between the processes.
    HWND combo = GetDlgItem(page, comboId);
    // The search starts at the top and takes the first item that begins with the text, without
    // regard to case, so a short text may pick a longer item.
    if (SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str())) == CB_ERR)
        return false;
    // A selection made by message does not notify the page, so the notification that a user's
    // choice would cause is sent by hand.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    return true;
}

// GetFocus knows only the calling thread's windows, so the focus is asked of the thread that owns
// the dialog.
HWND WizardRun::Focus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(m_dialog, nullptr), &info) ? info.hwndFocus : nullptr;
}

void WizardRun::PressTab(bool shift, bool ctrl) const {
    // The key goes to the window with the focus, as the system's input would send it, with Shift
    // and Ctrl held in the program's key state meanwhile.
    const UINT hold = RegisterWindowMessageA(kHoldKeysMessage);
    // Read once before posting, so that both key messages go to the same window although the Tab
    // moves the focus.
    HWND focus = Focus();
    // Messages posted to one thread are taken in order, so the keys count as held before the Tab
    // arrives and are released only after it.
    PostMessageA(m_dialog, hold, (shift ? kHoldShift : 0) | (ctrl ? kHoldCtrl : 0), 0);
    PostMessageA(focus, WM_KEYDOWN, VK_TAB, 0x000F0001);
    PostMessageA(focus, WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC00F0001));
    PostMessageA(m_dialog, hold, 0, 0);
}

void WizardRun::ShowPage(int index) const { SendMessageA(Sheet(), PSM_SETCURSEL, static_cast<WPARAM>(index), 0); }

std::string ReadText(const char* key, const char* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return "(no key)";
    char text[512] = "";
    // One byte is kept back, so the text ends in a null even if the stored value has none. A value
    // longer than 511 bytes fails and reads as "(none)".
    DWORD size = sizeof text - 1;
    LONG error = RegQueryValueExA(handle, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(handle);
    return error == ERROR_SUCCESS ? std::string(text) : "(none)";
}

bool SetText(const char* key, const char* name, const char* value) {
    HKEY handle = nullptr;
    // Creates the key if it is missing, so a test can set a value under a key that does not exist
    // yet.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    LONG error = RegSetValueExA(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                static_cast<DWORD>(std::strlen(value) + 1));
    RegCloseKey(handle);
    return error == ERROR_SUCCESS;
}

// Also returns false when the key or the value was not there to begin with.
bool DeleteValue(const char* key, const char* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS) return false;
    LONG error = RegDeleteValueA(handle, name);
    RegCloseKey(handle);
    return error == ERROR_SUCCESS;
}

std::string FileText(const std::string& path) {
    // Binary mode keeps CR LF as stored, whereas Result reads in text mode, where it becomes LF.
    std::ifstream file(path, std::ios::binary);
    if (!file) return "(no file)";
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace wizard_test
