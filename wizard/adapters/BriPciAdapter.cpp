/*
 * Gives PCI adapters their shared construction steps and neutral defaults for the calls that a
 * registry layout overrides.
 */
#include "BriPciAdapter.h"

#include "BriPciDevNode.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriPciAdapter, CBriAdapter)

namespace {
constexpr int kPciBus = 5;
}  // namespace

CBriPciAdapter::CBriPciAdapter(const char* instanceName, const char* modelName) {
    m_titleId = IDS_TITLE_PCI;
    m_busKind = kPciBus;
    SetNames(instanceName, modelName);
    m_deviceNode = NewDeviceNode();
    StartSession();
}

CBriPageNode* CBriPciAdapter::NewDeviceNode() { return new CBriPciDevNode(m_displayName, this); }

CBriLineConfig* CBriPciAdapter::CreateLine(int) { return nullptr; }
int CBriPciAdapter::GetLineCount() { return m_lineCount; }
// Zero is what the application's start-up takes as success, so a class that keeps this default
// passes without creating a line.
int CBriPciAdapter::Load() { return 0; }
int CBriPciAdapter::WriteAll() { return 0; }

void CBriPciAdapter::WriteReport(std::ostream& report) { WriteAdapterReport(report); }
