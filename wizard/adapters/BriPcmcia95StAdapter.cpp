/*
 * Sets the identity of one PC Card model and picks its switch table from a flag read by the base
 * class.
 */
#include "BriPcmcia95StAdapter.h"

#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriPcmcia95StAdapter, CBriPcmcia95Adapter)

namespace {
constexpr int kModelCode = 77;
constexpr int kSidePicture = IDB_SIDE_ONDO_ST;
}  // namespace

CBriPcmcia95StAdapter::CBriPcmcia95StAdapter(const char* instanceName)
    : CBriPcmcia95Adapter(instanceName, "Corvanta Ondo S/T") {
    m_modelCode = kModelCode;
    m_sidePicture = kSidePicture;
    m_switchTable = new CSwitchTypeMap;
    // The base constructor has already read DisableFG by now, so the flag is final when the table
    // is chosen.
    if (m_nationalDisabled)
        m_switchTable->BuildEtsiTable();
    else
        m_switchTable->BuildEuropeanTable();
}

CBriPcmcia95StAdapter::~CBriPcmcia95StAdapter() {
    delete m_switchTable;
    m_switchTable = nullptr;
}
