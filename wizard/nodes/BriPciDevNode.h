// Binds a PCI adapter's device page to its adapter. The page shows nothing of the adapter that
// changes, so the node has no load or save step.
#pragma once
#include "BriPciAdapter.h"
#include "BriPciDevPage.h"
// After the page: the node machinery takes the class library's declarations from it.
#include "BriPageNodeOf.h"

class CBriPciDevNode : public CBriPageNodeOf<CBriPciDevPage, CBriAdapter> {
public:
    CBriPciDevNode(const char* name, CBriPciAdapter* pAdapter) : CBriPageNodeOf(name, pAdapter) {}
};
