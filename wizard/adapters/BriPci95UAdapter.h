// The PCI U model: every switch type, one firmware image whatever the switch type.
#pragma once
#include "BriPci95Adapter.h"

class CBriPci95UAdapter : public CBriPci95Adapter {
    DECLARE_DYNAMIC(CBriPci95UAdapter)

public:
    explicit CBriPci95UAdapter(const char* instanceName);
    ~CBriPci95UAdapter() override;

    int WriteAll() override;
};
