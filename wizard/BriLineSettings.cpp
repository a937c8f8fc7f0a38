/*
 * Copies one line's settings into an existing object, both array slots whatever the terminal
 * count, and clears its deleted mark.
 */
#include "BriLineSettings.h"

IMPLEMENT_DYNAMIC(CBriLineSettings, CObject)

void CBriLineSettings::CopyFrom(const CBriLineSettings& other) {
    for (int i = 0; i < 2; ++i) {
        m_dn[i] = other.m_dn[i];
        m_spid[i] = other.m_spid[i];
        m_subAddress[i] = other.m_subAddress[i];
        m_tei[i] = other.m_tei[i];
    }
    m_switchStyle = other.m_switchStyle;
    m_terminalCount = other.m_terminalCount;
    m_deleted = 0;
}
