// An adapter on the PC Card bus: one line, the card's modem found by the serial-port probe, the
// PnP ID, and whether the national switch types are offered.
#pragma once
#include "BriAdapter.h"
#include "BriComPortProbe.h"

class CBriPcmciaAdapter : public CBriAdapter {
    DECLARE_DYNAMIC(CBriPcmciaAdapter)

public:
    CBriLineConfig* CreateLine(int lineIndex) override;
    int GetLineCount() override;
    int Load() override;
    int WriteAll() override;
    void WriteReport(std::ostream& report) override;

    CBriComPortProbe m_probe;
    CString m_pnpId;
    CString m_firmwareText;  // the modem's part-number line
    CString m_netClassKey;
    int m_lineCount = 1;
    BOOL m_nationalDisabled = TRUE;

protected:
    CBriPcmciaAdapter(const char* instanceName, const char* modelName);

private:
    // The adapter's device page node.
    CBriPageNode* NewDeviceNode();
};
