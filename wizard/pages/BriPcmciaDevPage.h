// The device page of a PC Card: bus type, the serial port of the card's modem and the card's
// Plug and Play ID. Read-only.
#pragma once
#include "HalvexPropertyPage.h"

class CBriPcmciaDevPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBriPcmciaDevPage)

public:
    CBriPcmciaDevPage();

    BOOL OnSetActive() override;

    CString m_strPort;
    CString m_strPnpId;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
