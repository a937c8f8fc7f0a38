// An adapter on the PCI bus: one line, the network class key's path, the PCI window title.
#pragma once
#include "BriAdapter.h"

class CBriPciAdapter : public CBriAdapter {
    DECLARE_DYNAMIC(CBriPciAdapter)

public:
    CBriLineConfig* CreateLine(int lineIndex) override;
    int GetLineCount() override;
    int Load() override;
    int WriteAll() override;
    void WriteReport(std::ostream& report) override;

    CString m_netClassKey;
    int m_lineCount = 1;

protected:
    CBriPciAdapter(const char* instanceName, const char* modelName);

private:
    // The adapter's device page node.
    CBriPageNode* NewDeviceNode();
};
