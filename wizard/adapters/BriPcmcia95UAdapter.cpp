/*
 * Sets the code, side picture and switch table of one PC Card model; the table is made in the
 * constructor and deleted in the destructor, though the base class holds its pointer.
 */
#include "BriPcmcia95UAdapter.h"

#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriPcmcia95UAdapter, CBriPcmcia95Adapter)

namespace {
constexpr int kModelCode = 88;
constexpr int kSidePicture = IDB_SIDE_ONDO_U;
}  // namespace

CBriPcmcia95UAdapter::CBriPcmcia95UAdapter(const char* instanceName)
    : CBriPcmcia95Adapter(instanceName, "Corvanta Ondo U") {
    m_modelCode = kModelCode;
    m_sidePicture = kSidePicture;
    m_switchTable = new CSwitchTypeMap;
    m_switchTable->BuildNorthAmericanTable();
}

CBriPcmcia95UAdapter::~CBriPcmcia95UAdapter() {
    delete m_switchTable;
    m_switchTable = nullptr;
}
