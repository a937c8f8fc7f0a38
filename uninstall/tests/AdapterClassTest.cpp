#include <gtest/gtest.h>

#include "AdapterClass.h"
#include "resource.h"

namespace {
const char kOndoInf[] = "Halvex InternationalMFCVONDO.INF";
const char kPciInf[] = "Halvex InternationalTEVCVPCI.INF";

struct ClassCase {
    const char* description;
    const char* infCopy;
    unsigned bus;
};
const ClassCase kClassCases[] = {
    {"Halvex Corvanta Ondo Series U ISDN V.34", kOndoInf, IDS_PCMCIA},
    {"Halvex Corvanta Ondo Series S/T ISDN V.34", kOndoInf, IDS_PCMCIA},
    {"Halvex Corvanta PCI 1 S/T", kPciInf, IDS_PCI},
    {"Halvex Corvanta PCI 1 U", kPciInf, IDS_PCI},
    // Words are matched case-sensitively.
    {"halvex corvanta ondo series u isdn v.34", "", 0},
    {"halvex corvanta pci 1 s/t", "", 0},
    // "Ondo" alone keeps the PC Card's INF copy name, without a bus.
    {"Halvex Corvanta Ondo Series ISDN", kOndoInf, 0},
    // "U" is any capital U, also inside a word; the Ondo rows come first.
    {"Halvex Ondo PCI Unit", kOndoInf, IDS_PCMCIA},
    {"PCI Card Uplink", kPciInf, IDS_PCI},
    {"Halvex Corvanta PCI 1", "", 0},
    {"Zentrix ISDN S/T", "", 0},
    {"", "", 0},
};
}  // namespace

TEST(AdapterClass, FollowsTheDriverDescription) {
    for (const auto& c : kClassCases) {
        SCOPED_TRACE(c.description);
        AdapterClass adapter = ClassifyAdapter(c.description);
        EXPECT_STREQ(adapter.infCopyName, c.infCopy);
        EXPECT_EQ(adapter.busStringId, c.bus);
    }
}
