/*
 * Fills in one switch type; the name doubles as the key, so both start out equal.
 */
#include "SwitchType.h"

IMPLEMENT_DYNAMIC(CSwitchType, CObject)

CSwitchType::CSwitchType(const char* name, int switchStyle, const char* spidPrefix,
                         const char* spidSuffix, int region)
    : m_name(name), m_key(name), m_switchStyle(switchStyle), m_spidPrefix(spidPrefix),
      m_spidSuffix(spidSuffix), m_region(region) {}
