// The tree control's expand notifications as the user meets them: a parent that answers TRUE to
// TVN_ITEMEXPANDING keeps the item as it is, whichever way the user asks for a collapse (double
// click, the item's button, Left arrow, the keypad's minus); an allowed collapse happens once,
// with one notification before and one after, and takes a selection inside the item to the item.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CDataExchange.h"
#include "CDialog.h"
#include "CTreeCtrl.h"
#include "MessagePump.h"
#include "resource.h"

namespace {
constexpr LPARAM kKeepExpanded = 1;  // the parent refuses to collapse items with this value

class CTreeDialog : public CDialog {
public:
    CTreeDialog() : CDialog(IDD_TEST_CONTROLS) {}
    CTreeCtrl m_tree;
    std::vector<std::string> m_notices;  // "expanding Name" / "expanded Name" of collapses

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEST_TREE, m_tree); }
    void Record(const char* what, const NMTREEVIEWA& view) {
        if (view.action & TVE_COLLAPSE)
            m_notices.push_back(std::string(what) + " " +
                                std::string(m_tree.GetItemText(view.itemNew.hItem)));
    }
    void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult) {
        auto* view = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
        Record("expanding", *view);
        *pResult = (view->action & TVE_COLLAPSE) && view->itemNew.lParam == kKeepExpanded;
    }
    void OnItemExpanded(NMHDR* pNMHDR, LRESULT*) {
        Record("expanded", *reinterpret_cast<NMTREEVIEWA*>(pNMHDR));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTreeDialog, CDialog)
ON_NOTIFY(TVN_ITEMEXPANDINGA, IDC_TEST_TREE, OnItemExpanding)
ON_NOTIFY(TVN_ITEMEXPANDEDA, IDC_TEST_TREE, OnItemExpanded)
END_MESSAGE_MAP()

HTREEITEM Insert(const CTreeCtrl& tree, const char* text, HTREEITEM parent, LPARAM lParam) {
    return tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, text, 0, 0, TVIS_EXPANDED, TVIS_EXPANDED,
                           lParam, parent, TVI_LAST);
}

bool IsExpanded(const CTreeCtrl& tree, HTREEITEM item) {
    return tree.GetItemState(item, TVIS_EXPANDED) != 0;
}

// Where the user points at the item: its label, or its button (found by hit-testing the row to the
// label's left).
POINT LabelPoint(const CTreeCtrl& tree, HTREEITEM item) {
    // TVM_GETITEMRECT takes the item in the rectangle's place.
    RECT rect = {};
    memcpy(&rect, &item, sizeof item);
    tree.SendMessage(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
POINT ButtonPoint(const CTreeCtrl& tree, HTREEITEM item) {
    POINT label = LabelPoint(tree, item);
    for (TVHITTESTINFO hit = {{0, label.y}, 0, nullptr}; hit.pt.x < label.x; ++hit.pt.x) {
        tree.SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if ((hit.flags & TVHT_ONITEMBUTTON) && hit.hItem == item) return hit.pt;
    }
    return {-1, -1};
}

enum class Gesture { DoubleClick, Button, LeftArrow, KeypadMinus };

// The messages the user's gesture brings the tree, handled as the message loop would.
void Perform(const CTreeCtrl& tree, Gesture gesture, HTREEITEM item) {
    auto post = [&](UINT message, WPARAM wParam, POINT pt) {
        tree.PostMessage(message, wParam, MAKELPARAM(pt.x, pt.y));
    };
    switch (gesture) {
        case Gesture::DoubleClick: {
            POINT pt = LabelPoint(tree, item);
            post(WM_LBUTTONDOWN, MK_LBUTTON, pt);
            post(WM_LBUTTONUP, 0, pt);
            post(WM_LBUTTONDBLCLK, MK_LBUTTON, pt);
            post(WM_LBUTTONUP, 0, pt);
            break;
        }
        case Gesture::Button: {
            POINT pt = ButtonPoint(tree, item);
            post(WM_LBUTTONDOWN, MK_LBUTTON, pt);
            post(WM_LBUTTONUP, 0, pt);
            break;
        }
        case Gesture::LeftArrow:
        case Gesture::KeypadMinus:
            tree.SelectItem(item);
            tree.PostMessage(WM_KEYDOWN, gesture == Gesture::LeftArrow ? VK_LEFT : VK_SUBTRACT, 1);
            tree.PostMessage(WM_KEYUP, gesture == Gesture::LeftArrow ? VK_LEFT : VK_SUBTRACT, 0xC0000001);
            break;
    }
    support::PumpPending();
}

struct GestureCase {
    Gesture gesture;
    const char* what;
};
const GestureCase kGestures[] = {
    {Gesture::DoubleClick, "double click"},
    {Gesture::Button, "a click on the item's button"},
    {Gesture::LeftArrow, "Left arrow"},
    {Gesture::KeypadMinus, "the keypad's minus"},
};
}  // namespace

TEST(TreeCtrl, KeepsAnItemExpandedWhenItsParentRefusesTheCollapse) {
    for (const auto& c : kGestures) {
        SCOPED_TRACE(c.what);
        CTreeDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
        dlg.ShowWindow(SW_SHOW);
        // Below a root, so that the item has a button (roots have none without TVS_LINESATROOT).
        HTREEITEM root = Insert(dlg.m_tree, "Computer", TVI_ROOT, 0);
        HTREEITEM adapter = Insert(dlg.m_tree, "Adapter", root, kKeepExpanded);
        HTREEITEM line = Insert(dlg.m_tree, "Line", adapter, 0);
        Insert(dlg.m_tree, "Group", line, 0);
        // A click on the button leaves the selection where it was: in the adapter's line.
        dlg.m_tree.SelectItem(line);
        ASSERT_TRUE(IsExpanded(dlg.m_tree, adapter));
        ASSERT_NE(ButtonPoint(dlg.m_tree, adapter).x, -1);

        Perform(dlg.m_tree, c.gesture, adapter);
        EXPECT_TRUE(IsExpanded(dlg.m_tree, adapter));
        EXPECT_EQ(dlg.m_notices, std::vector<std::string>{"expanding Adapter"});
        if (c.gesture == Gesture::Button) {
            EXPECT_EQ(dlg.m_tree.GetSelectedItem(), line);
        }
        // The line is still shown where it was: the row below the adapter.
        EXPECT_EQ(dlg.m_tree.GetNextItem(adapter, TVGN_NEXTVISIBLE), line);
        dlg.DestroyWindow();
    }
}

TEST(TreeCtrl, CollapsesAnItemOnceWhenItsParentAllowsIt) {
    for (const auto& c : kGestures) {
        SCOPED_TRACE(c.what);
        CTreeDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
        dlg.ShowWindow(SW_SHOW);
        HTREEITEM root = Insert(dlg.m_tree, "Computer", TVI_ROOT, 0);
        HTREEITEM folder = Insert(dlg.m_tree, "Folder", root, 0);
        HTREEITEM leaf = Insert(dlg.m_tree, "Leaf", folder, 0);
        HTREEITEM other = Insert(dlg.m_tree, "Other", root, 0);
        dlg.m_tree.SelectItem(leaf);

        Perform(dlg.m_tree, c.gesture, folder);
        EXPECT_FALSE(IsExpanded(dlg.m_tree, folder));
        EXPECT_EQ(dlg.m_notices, (std::vector<std::string>{"expanding Folder", "expanded Folder"}));
        EXPECT_EQ(dlg.m_tree.GetNextItem(folder, TVGN_NEXTVISIBLE), other);
        // A selection inside the collapsed item moves to the item itself.
        EXPECT_EQ(dlg.m_tree.GetSelectedItem(), folder);
        dlg.DestroyWindow();
    }
}
