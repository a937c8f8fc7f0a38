// What a wizard page asks of the window that shows it: the setup dialog with its child sheet, or
// the install wizard. The dialog (through its sheet) and the application implement it; the
// program registers its host once its dialog exists. Without a host (a page shown on its own)
// the requests do nothing.
//
// The shared state that pages read (install mode, European flag, platform, the adapter list and
// the animation file) stays in the application object, WizardApp(), as for the lower layers.
#pragma once
#include <windows.h>

#include <ostream>

class CPropertyPage;
class CWnd;

class CPageHost {
public:
    virtual ~CPageHost() = default;

    // The dialog's Apply now button 1191, its line-status label 1198 with picture 1179 and its
    // Update button 1193; nCmdShow is SW_SHOW or SW_HIDE.
    virtual void ShowApplyNow(int nCmdShow) = 0;
    virtual void ShowLineStatus(int nCmdShow) = 0;
    virtual void ShowUpdate(int nCmdShow) = 0;
    // The dialog's Apply now: the first adapter's first line to the running adapter, then
    // written to the registry.
    virtual void ApplyNow() = 0;
    // The application's normal end: every modified adapter written, the wizard ends.
    virtual void Finish() = 0;
    // The setup dialog's Tab-key navigation between tree, sheet and page; TRUE when it took the
    // key. `pWnd` is the page (or sheet, or dialog) whose keystroke it is.
    virtual BOOL HandleTabKey(MSG* pMsg, CWnd* pWnd) = 0;
    // The configuration report's part of one page: its title and fields.
    virtual void WriteDialogReport(CPropertyPage* pPage, std::ostream& report, int indent) = 0;

    // The host of the running program, or null.
    static CPageHost* Current();
    static void SetCurrent(CPageHost* host);
};
