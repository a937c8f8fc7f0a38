// What the page tests host their pages in: a modeless property sheet of its own (as the setup
// dialog's child sheet or the install wizard) and a page host that records what the pages
// asked of it. A main window counts the line's modified notices.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "PageHost.h"

namespace wizard_test {

class TestPageHost : public CPageHost {
public:
    TestPageHost() { CPageHost::SetCurrent(this); }
    ~TestPageHost() override { CPageHost::SetCurrent(nullptr); }

    void ShowApplyNow(int nCmdShow) override { applyNowShown = nCmdShow == SW_SHOW; }
    void ShowLineStatus(int nCmdShow) override { lineStatusShown = nCmdShow == SW_SHOW; }
    void ShowUpdate(int nCmdShow) override { updateShown = nCmdShow == SW_SHOW; }
    void ApplyNow() override { calls.push_back("ApplyNow"); }
    void Finish() override { calls.push_back("Finish"); }
    BOOL HandleTabKey(MSG*, CWnd*) override { return FALSE; }
    void WriteDialogReport(CPropertyPage*, std::ostream&, int) override {}

    int applyNowShown = -1, lineStatusShown = -1, updateShown = -1;  // -1: never asked
    std::vector<std::string> calls;
};

// A sheet over the given pages, shown at once; destroyed with the object.
class PageSheet {
public:
    explicit PageSheet(bool wizard = false) {
        if (wizard) sheet.SetWizardMode();
    }
    ~PageSheet() {
        if (sheet.m_hWnd) sheet.DestroyWindow();
    }
    bool Show(const std::vector<CPropertyPage*>& pages);
    HWND Control(CPropertyPage* page, UINT id) const {
        return ::GetDlgItem(page->m_hWnd, static_cast<int>(id));
    }

    CPropertySheet sheet{"Page test"};
};

// The main window of the test: counts the line-modified notices it is sent.
class NoticeWindow {
public:
    NoticeWindow();
    ~NoticeWindow();
    int notices = 0;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    CWnd m_wnd;
};

// The user's input on a page's controls, as the controls themselves report it.
void Type(HWND edit, const std::string& text);   // one character at a time
void Paste(HWND edit, const std::string& text);  // the whole text at once
void Click(HWND button);
void SelectInList(HWND list, const char* text);    // list box, with its selection notice
void SelectInCombo(HWND combo, const char* text);  // combo box, with its selection notice
std::string Text(HWND control);
std::string Selected(HWND list);  // the selected item of a list box, or empty
std::vector<std::string> Items(HWND listOrCombo);
int Caret(HWND edit);

}  // namespace wizard_test
