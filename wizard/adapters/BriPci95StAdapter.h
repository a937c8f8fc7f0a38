// The PCI S/T model: every switch type; the firmware image follows the region of the switch type.
#pragma once
#include "BriPci95Adapter.h"

class CBriPci95StAdapter : public CBriPci95Adapter {
    DECLARE_DYNAMIC(CBriPci95StAdapter)

public:
    explicit CBriPci95StAdapter(const char* instanceName);
    ~CBriPci95StAdapter() override;

    int WriteAll() override;
};
