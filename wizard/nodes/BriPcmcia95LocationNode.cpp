#include "BriPcmcia95LocationNode.h"

#include "BriLineSettings.h"
#include "CMapStringToOb.h"

void CBriPcmcia95LocationNode::LoadPage() {
    m_pProfileMap = m_pLine->m_profiles;
    m_strLocationName = m_pLine->m_currentProfile;
}

void CBriPcmcia95LocationNode::SavePage() {
    // In install mode the map holds the one default profile; it keeps its values under the name.
    CMapStringToOb& profiles = *m_pLine->m_profiles;
    POSITION position = profiles.GetStartPosition();
    if (!position) return;
    CString oldName;
    CObject* first = nullptr;
    profiles.GetNextAssoc(position, oldName, first);
    auto* profile = static_cast<CBriLineSettings*>(first);
    m_pCurrentProfile = profile;
    profiles.RemoveKey(oldName);
    m_pLine->m_currentProfile = m_strLocationName;
    profile->m_name = m_strLocationName;
    profiles.SetAt(m_strLocationName, profile);
}
