// One ISDN switch type: its registry and driver code, display name, SPID rule and region.
#pragma once
#include "CObject.h"
#include "CString.h"

enum SwitchRegion { NorthAmerican = 1, European = 2 };

class CSwitchType : public CObject {
    DECLARE_DYNAMIC(CSwitchType)

public:
    CSwitchType(const char* name, int switchStyle, const char* spidPrefix, const char* spidSuffix,
                int region);

    CString m_name;
    CString m_key;  // the key under which the table stores the entry: always m_name
    int m_switchStyle;
    CString m_spidPrefix;
    CString m_spidSuffix;
    int m_region;
};
