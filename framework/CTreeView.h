// A view that is a tree-view control: its window is the control itself, reached as a CTreeCtrl
// through GetTreeCtrl. The control's notifications to its parent come back to the view's
// ON_NOTIFY_REFLECT entries. The control paints itself.
#pragma once
#include "CTreeCtrl.h"
#include "CView.h"

class CTreeView : public CView {
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView() = default;
    ~CTreeView() override;

    CTreeCtrl& GetTreeCtrl() const;

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnDraw(CDC* pDC) override;
    void OnPaint();

private:
    // The control object over this view's own window; not in the handle map (the view is).
    mutable CTreeCtrl m_treeCtrl;

    DECLARE_MESSAGE_MAP()
};
