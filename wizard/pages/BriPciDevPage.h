// The device page of a PCI adapter: bus type, bus and slot number, card and vendor identifier.
// Read-only.
#pragma once
#include "HalvexPropertyPage.h"

class CBriPciDevPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBriPciDevPage)

public:
    CBriPciDevPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    CString m_strSlotNumber;  // nothing fills them
    CString m_strBusNumber;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
