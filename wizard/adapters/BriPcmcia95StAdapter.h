// The PC Card S/T model: Euro ISDN only, or with the French and German National types when the
// card's DisableFG allows them.
#pragma once
#include "BriPcmcia95Adapter.h"

class CBriPcmcia95StAdapter : public CBriPcmcia95Adapter {
    DECLARE_DYNAMIC(CBriPcmcia95StAdapter)

public:
    explicit CBriPcmcia95StAdapter(const char* instanceName);
    ~CBriPcmcia95StAdapter() override;
};
