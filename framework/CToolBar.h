// A tool bar over the common tool-bar control: buttons from one bitmap of equal images (16 by 15
// pixels by default) and an array of command ids, ID_SEPARATOR for a gap. Buttons send their
// command to the frame; at idle time they are enabled and checked by the commands' handlers.
// With CBRS_TOOLTIPS a button shows the tip part of its command's string ("prompt\ntip"), and
// with CBRS_FLYBY its prompt in the status bar meanwhile.
#pragma once
#include "CControlBar.h"

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    // TBSTATE_ bits of a button, or 0 for none.
    UINT GetButtonState(UINT nID) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // The tips' texts, asked by the bar's tool-tip window, and the fly-by prompts.
    LRESULT OnToolTipNotify(WPARAM wParam, LPARAM lParam);

private:
    SIZE m_sizeImage = {16, 15};
    int m_nImages = 0;

    DECLARE_MESSAGE_MAP()
};
