// Runs the wizard on the test's machine and looks at it from outside, as a user would: its
// dialog, tree, child sheet and pages read and driven through window messages, its boxes answered
// by the responder, its result text read back from the test host of the program.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "MessageBoxResponder.h"
#include "ProgramRun.h"

namespace wizard_test {

const char kSetupTitle[] = "Halvex Corvanta PCI Adapter Setup";
const char kNetKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const char kTevKey[] = "System\\CurrentControlSet\\Services\\Class\\Tev\\0000";

class WizardRun {
public:
    // watchBoxes: answer the program's boxes (one responder per thread: a second run beside a
    // first one watches none).
    explicit WizardRun(bool watchBoxes = true);
    ~WizardRun();

    // Starts the program with the command line; the installed Solwen.exe, or (withResult) the
    // test host of it that leaves the result text. Runs in the program folder.
    bool Start(const std::string& arguments = "", bool withResult = false);
    // Waits for the dialog with this title.
    bool WaitForDialog(const char* title = kSetupTitle, DWORD timeoutMs = 20000);
    HWND Dialog() const { return m_dialog; }
    bool WaitForExit(DWORD timeoutMs = 30000);
    bool IsRunning() const { return m_program.IsRunning(); }
    // The result text HalvexEntry handed out; "(none)" when HalvexEntry was never called.
    std::string Result() const;

    // A click on a button of the dialog (posted: the handlers show boxes).
    void Press(int id) const;
    std::string Text(int id) const;
    bool IsShown(int id) const;
    bool IsEnabled(int id) const;

    // The tree: item texts by walking it, and a selection as the user makes it.
    HWND Tree() const;
    std::vector<HTREEITEM> Children(HTREEITEM parent) const;  // nullptr: the roots
    std::string ItemText(HTREEITEM item) const;
    void Select(HTREEITEM item) const;
    // Where the item's text is drawn, in the tree's client coordinates.
    RECT ItemRect(HTREEITEM item) const;

    // The child sheet and its pages.
    HWND Sheet() const;
    HWND ActivePage() const;
    int PageCount() const;
    std::vector<std::string> PageTitles() const;
    void ShowPage(int index) const;

    // Selects the combo box item that begins with this text, as the user's pick would (with its
    // notification to the page); false when the list has no such item.
    bool PickComboItem(HWND page, int comboId, const std::string& text) const;

    // The window that has the program's keyboard focus, and the Tab key pressed there with Shift
    // and Ctrl held as asked (the test host only: Start with withResult).
    HWND Focus() const;
    void PressTab(bool shift = false, bool ctrl = false) const;

    // The status picture's bitmap resource as the test host of the program sees it; 0 for none.
    UINT StatusPicture();

    support::MessageBoxResponder& Boxes() { return *m_boxes; }

private:
    // Copies `size` bytes to the program, sends the message with the copy's address in lParam,
    // and copies them back.
    LRESULT SendWithBuffer(HWND window, UINT message, WPARAM wParam, void* data, size_t size,
                           size_t textOffset = 0, size_t textSize = 0) const;

    std::unique_ptr<support::MessageBoxResponder> m_boxes;
    support::ProgramRun m_program;
    HWND m_dialog = nullptr;
    HWND m_probeWindow = nullptr;  // gets the test host's answers
};

// The machine's registry and files, read as the tests check them.
std::string ReadText(const char* key, const char* name);
bool SetText(const char* key, const char* name, const char* value);
bool DeleteValue(const char* key, const char* name);
std::string FileText(const std::string& path);

}  // namespace wizard_test
