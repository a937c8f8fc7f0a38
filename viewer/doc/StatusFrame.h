// The Card Status window: a mini frame around the Card Status sheet, owned by the main window.
// It asks the device document once, when it is made, for the line's and both links' states;
// closing it only hides it.
#pragma once
#include "CMiniFrameWnd.h"

class CFerrinTrcDoc;
class CStatusSheet;

class CStatusFrame : public CMiniFrameWnd {
    DECLARE_DYNCREATE(CStatusFrame)
public:
    CStatusFrame() = default;
    ~CStatusFrame() override;

    // A pop-up with caption and system menu, owned by the main window, with an empty initial
    // rectangle; it takes the sheet's size when made.
    BOOL Create(CFerrinTrcDoc* pDoc, const char* pszCaption);

    int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void OnClose();
    void OnDestroy();
    LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

    CFerrinTrcDoc* m_pDoc = nullptr;
    CStatusSheet* m_pSheet = nullptr;

    DECLARE_MESSAGE_MAP()
};
