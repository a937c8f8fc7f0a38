// The PC Card U model: the North American switch types.
#pragma once
#include "BriPcmcia95Adapter.h"

class CBriPcmcia95UAdapter : public CBriPcmcia95Adapter {
    DECLARE_DYNAMIC(CBriPcmcia95UAdapter)

public:
    explicit CBriPcmcia95UAdapter(const char* instanceName);
    ~CBriPcmcia95UAdapter() override;
};
