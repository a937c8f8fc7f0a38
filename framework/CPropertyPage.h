// A page of a property sheet (CPropertySheet), from a dialog template with the child style; its
// caption is the tab's text. The sheet makes the page's window when it first shows the page and
// destroys it with the sheet or when the page is removed; the object is attached at
// WM_INITDIALOG and outlives its windows. The sheet's notifications (PSN_) arrive as the virtual
// members below; a page's own message map may take them first with ON_NOTIFY.
#pragma once
#include "CDialog.h"

#include <commctrl.h>

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    // nIDCaption: a string for the tab's text in place of the template's caption; 0 for none.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);

    // The page's description for the system; flags (PSP_) may be added before the sheet is made.
    PROPSHEETPAGEA m_psp;

    // Marks the page changed (the sheet's Apply now button is enabled) or unchanged.
    void SetModified(BOOL bChanged = TRUE);
    // The page's sheet, or null while the page has no window.
    CWnd* GetSheetWindow() const { return m_hWnd ? GetParent() : nullptr; }

    // The page becomes the active one: TRUE shows it. The first activation after the window was
    // made keeps what OnInitDialog put into the controls; later ones put the members in again.
    virtual BOOL OnSetActive();
    // The page is to be left (another page, OK, Apply now, Next ...): takes the controls' data;
    // FALSE keeps the page active.
    virtual BOOL OnKillActive();
    // OK or Apply now, after OnKillActive succeeded: TRUE accepts. Runs OnOK.
    virtual BOOL OnApply();
    // Cancel: runs OnCancel.
    virtual void OnReset();
    // Cancel was pressed: TRUE lets the sheet cancel.
    virtual BOOL OnQueryCancel();
    // Wizard buttons: 0 goes to the next (previous) page, -1 stays, a template id goes to that page.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // Finish: TRUE ends the wizard, FALSE stays.
    virtual BOOL OnWizardFinish();
    // A page does not end a dialog: these do nothing unless a page gives them work.
    void OnOK() override;
    void OnCancel() override;

    // The sheet handles the keyboard interface of its pages.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static INT_PTR CALLBACK PageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    CString m_strCaption;
    BOOL m_bFirstSetActive = TRUE;
};
