// A status bar over the common status-bar control: panes named by indicator ids, the first
// (ID_SEPARATOR) the stretching message pane; an indicator pane shows its id's string while its
// update handler enables it (the keyboard-lock panes of the frame) and nothing otherwise.
#pragma once
#include <vector>

#include "CControlBar.h"

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    BOOL SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate = TRUE);
    void GetPaneText(int nIndex, CString& rString) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void PlaceInside(RECT& rect) override;

private:
    struct Pane {
        UINT nID;
        UINT nStyle;
        int cxWidth;
        CString strText;
    };
    // Hands the panes' right edges to the control: the stretching pane takes what is left.
    void UpdateParts();
    std::vector<Pane> m_panes;
};
