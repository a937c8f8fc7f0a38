// The Options sheet's "Trace View" page: whether the trace list follows each added record.
#pragma once
#include "CPropertyPage.h"

class CViewOptionsPage : public CPropertyPage {
    DECLARE_DYNCREATE(CViewOptionsPage)
public:
    CViewOptionsPage();

    BOOL m_bKeepAddedItemVisible = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
