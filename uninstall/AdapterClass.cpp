#include "AdapterClass.h"

#include <cstring>

#include "resource.h"

namespace {
const char kInfMaker[] = "Halvex International";
const char kOndo[] = "Ondo";
const char kPci[] = "PCI";
const char kOndoInf[] = "MFCVONDO.INF";
const char kPciInf[] = "TEVCVPCI.INF";

struct ClassRow {
    const char* family;
    const char* line;     // "U" or "S/T"
    const char* infFile;  // appended to the maker's name for the INF copy
    unsigned busStringId;
};
const ClassRow kClassRows[] = {
    {kOndo, "U", kOndoInf, IDS_PCMCIA},
    {kOndo, "S/T", kOndoInf, IDS_PCMCIA},
    {kPci, "U", kPciInf, IDS_PCI},
    {kPci, "S/T", kPciInf, IDS_PCI},
};

bool Contains(const char* text, const char* word) {
    return std::strstr(text, word) != nullptr;
}
}  // namespace

AdapterClass ClassifyAdapter(const char* description) {
    AdapterClass result = {CString(), 0};
    // The PC Card's INF copy name goes by the family alone, before any line test.
    if (Contains(description, kOndo)) result.infCopyName = CString(kInfMaker) + kOndoInf;
    for (const auto& row : kClassRows) {
        if (Contains(description, row.family) && Contains(description, row.line)) {
            result.infCopyName = CString(kInfMaker) + row.infFile;
            result.busStringId = row.busStringId;
            break;
        }
    }
    return result;
}
