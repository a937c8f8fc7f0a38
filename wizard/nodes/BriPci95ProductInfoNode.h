// The PCI line's Product Information page in the setup dialog; the page reads its texts itself.
#pragma once
#include "BRIProductInfoPage.h"
#include "BriPageNodeOf.h"
#include "BriPci95LineConfig.h"

class CBriPci95ProductInfoNode : public CBriPageNodeOf<CBRIProductInfoPage, CBriPci95LineConfig> {
public:
    CBriPci95ProductInfoNode(const char* name, CBriPci95LineConfig* pLine) : CBriPageNodeOf(name, pLine) {}
};
