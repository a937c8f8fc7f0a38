// The Adapter Information sheet's "Product Info" page: the versions of the installed program and
// driver files, read when the page's window is made.
#pragma once
#include "CPropertyPage.h"

class CProductPage : public CPropertyPage {
    DECLARE_DYNCREATE(CProductPage)
public:
    CProductPage();
    BOOL OnInitDialog() override;
};
