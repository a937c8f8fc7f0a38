// What the PC Card nodes give their page before it loads: the line's profile map, and as the
// page's current profile the one that the map holds under the name; without one the page keeps
// the profile it had.
#pragma once
#include "BriLineSettings.h"
#include "BriPcmcia95LineConfig.h"
#include "CMapStringToOb.h"
#include "HalvexPropertyPage.h"

inline void BindCurrentProfile(CHalvexPropertyPage& page, const CBriPcmcia95LineConfig& line, const CString& name) {
    page.m_pProfileMap = line.m_profiles;
    CObject* found = nullptr;
    if (line.m_profiles->Lookup(name, found)) page.m_pCurrentProfile = static_cast<CBriLineSettings*>(found);
}
