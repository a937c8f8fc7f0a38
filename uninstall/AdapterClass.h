// Which adapter of the set is installed, told by its driver description: the name under which
// the system keeps a copy of its INF file, and the string resource of its bus name.
#pragma once
#include "CString.h"

struct AdapterClass {
    CString infCopyName;   // empty when the description names no adapter of the set
    unsigned busStringId;  // IDS_PCMCIA, IDS_PCI, or 0 for no bus
};

// Case-sensitive word tests, first matching row wins; see the table in the .cpp.
AdapterClass ClassifyAdapter(const char* description);
