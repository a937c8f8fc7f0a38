// A view made from a child dialog template: the view's window is the dialog, its controls
// exchange values with the view's members (DoDataExchange), and their commands reach the
// view's message map and then its document. The dialog paints itself; a window smaller than the
// template scrolls over it.
#pragma once
#include "CScrollView.h"

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    // Makes the dialog of the template as the child nID of pParentWnd in rect; FALSE without
    // the template.
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext) override;
    // The members reach the controls.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // The dialog's keyboard interface (Tab between the controls, mnemonics).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnPaint();

protected:
    UINT m_nIDTemplate;

private:
    static INT_PTR CALLBACK FormDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
