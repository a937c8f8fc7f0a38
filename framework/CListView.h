// A view that is a list-view control: its window is the control itself, reached as a CListCtrl
// through GetListCtrl. Owner-drawn items arrive at DrawItem; the control's notifications to its
// parent come back to the view's ON_NOTIFY_REFLECT entries. The control paints itself.
#pragma once
#include "CListCtrl.h"
#include "CView.h"

class CListView : public CView {
    DECLARE_DYNCREATE(CListView)
public:
    CListView() = default;
    ~CListView() override;

    CListCtrl& GetListCtrl() const;

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnDraw(CDC* pDC) override;
    // Draws one item of an owner-drawn list (LVS_OWNERDRAWFIXED).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnPaint();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The control object over this view's own window; not in the handle map (the view is).
    mutable CListCtrl m_listCtrl;

    DECLARE_MESSAGE_MAP()
};
