#include "UniqueProfileName.h"

#include "CMapStringToOb.h"

CString UniqueProfileName(const CMapStringToOb& profiles, const CString& name) {
    CString unique = name;
    CObject* existing = nullptr;
    for (int i = 1; profiles.Lookup(unique, existing); ++i) unique.Format("%s%d", static_cast<const char*>(name), i);
    return unique;
}
