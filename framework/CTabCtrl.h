// A tab control (common control), e.g. the tabs of a property sheet. Each member is one
// tab-control message.
#pragma once
#include "CWnd.h"

#include <commctrl.h>

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    // The selected tab, or -1.
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
};
