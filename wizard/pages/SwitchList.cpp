/*
 * Gathers the names of a table's switch types in one walk of the map, kept to one region or not;
 * the names come in the map's own order, not sorted.
 */
#include "SwitchList.h"

#include "HalvexBriCfgApp.h"
#include "SwitchType.h"
#include "SwitchTypeMap.h"

namespace {
std::vector<CString> Names(const CSwitchTypeMap* table, bool showAll, int region) {
    std::vector<CString> names;
    // A null table gives an empty list.
    if (!table) return names;
    POSITION position = table->GetStartPosition();
    while (position) {
        CString key;
        CObject* entry = nullptr;
        table->GetNextAssoc(position, key, entry);
        auto* type = static_cast<CSwitchType*>(entry);
        // The region is not looked at when everything is shown, so AllSwitchNames can pass 0,
        // which is neither region.
        if (showAll || type->m_region == region) names.push_back(type->m_name);
    }
    return names;
}
}  // namespace

std::vector<CString> SwitchListNames(const CSwitchTypeMap* table, bool showAll) {
    return Names(table, showAll, WizardApp().m_european ? European : NorthAmerican);
}

std::vector<CString> AllSwitchNames(const CSwitchTypeMap* table) {
    return Names(table, true, 0);
}
