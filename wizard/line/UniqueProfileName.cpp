#include "UniqueProfileName.h"

#include "CMapStringToOb.h"

namespace {
// Profiles are registry keys, which do not tell upper and lower case apart: "home" holds "Home".
bool IsHeld(const CMapStringToOb& profiles, const CString& name) {
    POSITION position = profiles.GetStartPosition();
    while (position) {
        CString held;
        CObject* profile = nullptr;
        profiles.GetNextAssoc(position, held, profile);
        if (held.CompareNoCase(name) == 0) return true;
    }
    return false;
}
}  // namespace

CString UniqueProfileName(const CMapStringToOb& profiles, const CString& name) {
    CString unique = name;
    for (int i = 1; IsHeld(profiles, unique); ++i) {
        CString number;
        number.Format("%d", i);
        unique = name.Left(kMaxProfileNameLength - number.GetLength()) + number;
    }
    return unique;
}
