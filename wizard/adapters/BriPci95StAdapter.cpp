/*
 * Fixes one PCI model's code, side picture and switch table at construction, and after the base
 * class's write adds a firmware path chosen by the first line's switch type.
 */
#include "BriPci95StAdapter.h"

#include "BriLineConfig.h"
#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriPci95StAdapter, CBriPci95Adapter)

namespace {
constexpr int kModelCode = 7;
constexpr int kSidePicture = IDB_SIDE_PCI_ST;
}  // namespace

CBriPci95StAdapter::CBriPci95StAdapter(const char* instanceName)
    : CBriPci95Adapter(instanceName, "Corvanta PCI 1 S/T") {
    m_modelCode = kModelCode;
    m_sidePicture = kSidePicture;
    m_switchTable = new CSwitchTypeMap;
    m_switchTable->BuildFullTable();
}

CBriPci95StAdapter::~CBriPci95StAdapter() {
    delete m_switchTable;
    m_switchTable = nullptr;
}

int CBriPci95StAdapter::WriteAll() {
    CBriPci95Adapter::WriteAll();
    if (m_lines.GetSize() == 0) return 0;
    const CBriLineConfig* line = GetLine(0);
    // Style 0 leaves the firmware path unwritten and still returns 0; style 3 picks the European
    // image and style 1 the North American one.
    if (line->m_switchStyle == 0) return 0;
    // Euro ISDN, French and German National run the European image.
    const int style = line->m_switchStyle;
    WriteFirmwarePath(line->m_instanceKey,
                      style == 2 || style == 3 || style == 4 ? IDS_FIRMWARE_EUROPEAN : IDS_FIRMWARE_NORTH_AMERICAN);
    return 0;
}
