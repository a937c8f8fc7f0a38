// The Product Information page of a PC Card line: as the PCI page, with the firmware text that
// the serial-port probe found; it reads everything again on every activation.
#pragma once
#include "BRIProductInfoPage.h"

class CBRIPCMCIAProductInfoPage : public CBRIProductInfoPage {
    DECLARE_DYNCREATE(CBRIPCMCIAProductInfoPage)

public:
    CBRIPCMCIAProductInfoPage() = default;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    CString m_strFirmwareText;
};
