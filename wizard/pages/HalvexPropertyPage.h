// The base of every page of the wizard: the model's side picture across the top (control 1215),
// a looping animation in the top right corner (over placeholder 1181), tool tips, and the
// digits-only check of the number fields. The PC Card pages also carry their line's current
// location profile and profile map here.
#pragma once
#include <cstddef>
#include <map>

#include "CPropertyPage.h"
#include "MciWnd.h"

class CBriLineSettings;
class CEdit;
class CMapStringToOb;
class CToolTipCtrl;

class CHalvexPropertyPage : public CPropertyPage {
    DECLARE_DYNCREATE(CHalvexPropertyPage)

public:
    CHalvexPropertyPage();
    explicit CHalvexPropertyPage(UINT nIDTemplate);
    ~CHalvexPropertyPage() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    // Starts the animation again from its beginning.
    BOOL OnSetActive() override;

    // The bitmap resource as the image of a static picture control; the page is redrawn at once.
    void SetPicture(UINT nBitmapId, UINT nControlId);
    // Checks the text of a number field as the user typed it: -1 when it holds only '0' to '9';
    // otherwise the position of the first other character, after telling the user and putting
    // the field back as it was, with the caret where that character stood.
    int CheckNumericEntry(CString& member, CEdit& edit);
    // A part of a phone number changed: checked as above; once it holds fullAt characters the
    // focus moves on to the control nextId.
    void CheckNumberPart(CString& member, CEdit& edit, int fullAt, UINT nextId);
    // The control shows the string as its tip.
    void AddToolTip(CWnd* pControl, UINT nStringId);
    void ActivateToolTips();

    CMciWnd m_animation;
    int m_bitmapId = 0;
    int m_modelCode = 0;
    CBriLineSettings* m_pCurrentProfile = nullptr;  // PC Card pages; not owned
    CMapStringToOb* m_pProfileMap = nullptr;        // PC Card pages; not owned
    CToolTipCtrl* m_pToolTip;                       // owned

    // Shows (SW_SHOW, SW_HIDE) or enables a set of the page's controls.
    void ShowControls(const UINT* ids, size_t count, int nCmdShow) const;
    void EnableControls(const UINT* ids, size_t count, BOOL bEnable) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Asks the sheet for its wizard buttons (PSWIZB_).
    void SetSheetButtons(DWORD dwFlags) const;
    // The install wizard's question before it is cancelled: TRUE when the user wants to cancel.
    BOOL ConfirmCancelInstall() const;

    // The animation window reports a change of its mode: the visible page plays it again.
    LRESULT OnNotifyMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::map<UINT, HBITMAP> m_pictures;  // what SetPicture put into each control; owned
};
