/*
 * Sets one PCI model's code, side picture and switch table, and follows the base class's write
 * with the same firmware path each time.
 */
#include "BriPci95UAdapter.h"

#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriPci95UAdapter, CBriPci95Adapter)

namespace {
constexpr int kModelCode = 25;
constexpr int kSidePicture = IDB_SIDE_PCI_U;
}  // namespace

CBriPci95UAdapter::CBriPci95UAdapter(const char* instanceName) : CBriPci95Adapter(instanceName, "Corvanta PCI 1 U") {
    m_modelCode = kModelCode;
    m_sidePicture = kSidePicture;
    m_switchTable = new CSwitchTypeMap;
    m_switchTable->BuildFullTable();
}

CBriPci95UAdapter::~CBriPci95UAdapter() {
    delete m_switchTable;
    m_switchTable = nullptr;
}

int CBriPci95UAdapter::WriteAll() {
    CBriPci95Adapter::WriteAll();
    // No line is consulted here, so the path is written even when the adapter has none.
    WriteFirmwarePath(m_tevNetInstance, IDS_FIRMWARE_PCI_U);
    return 0;
}
