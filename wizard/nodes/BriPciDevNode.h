// Binds a PCI adapter's device page to its adapter. The page shows nothing of the adapter that
// changes, so the node has no load or save step; its Card ID is the model code of its own
// adapter, also when that is not the first one.
#pragma once
#include "BriPciAdapter.h"
#include "BriPciDevPage.h"
// After the page: the node machinery takes the class library's declarations from it.
#include "BriPageNodeOf.h"
#include "res/resource.h"

class CBriPciDevNode : public CBriPageNodeOf<CBriPciDevPage, CBriAdapter> {
public:
    CBriPciDevNode(const char* name, CBriPciAdapter* pAdapter) : CBriPageNodeOf(name, pAdapter) {}

    BOOL OnInitDialog() override {
        CBriPciDevPage::OnInitDialog();
        CString code;
        code.Format("%d", m_pLine->GetModelCode());
        SetDlgItemText(IDC_DEV_CARD_ID, code);
        return TRUE;
    }
};
