// The page that asks for the name of the location the user dials from: the first page of the PC
// Card's install wizard and the base of the New-location wizard's first page.
#pragma once
#include "HalvexPropertyPage.h"
#include "UniqueProfileName.h"

class CBRILocationPropertyPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBRILocationPropertyPage)

public:
    CBRILocationPropertyPage();

    BOOL OnSetActive() override;
    BOOL OnInitDialog() override;
    // The name becomes a registry key below "Profiles" and is read back into a 128-byte buffer:
    // an empty name, a name with a backslash (a key path) or a longer one would lose the profile.
    BOOL OnKillActive() override;

    // The longest name that the profile reader takes back.
    static constexpr int kMaxNameLength = kMaxProfileNameLength;
    // Whether a location name can name a profile key.
    static BOOL IsValidName(const CString& name);

    CString m_strLocationName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
