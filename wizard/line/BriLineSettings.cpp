/*
 * Loads one settings record from another and marks it as live.
 */
#include "BriLineSettings.h"

IMPLEMENT_DYNAMIC(CBriLineSettings, CObject)

void CBriLineSettings::CopyFrom(const CBriLineSettings& other) {
    CopyLineFields(*this, other);
    m_deleted = 0;
}
