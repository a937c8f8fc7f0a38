// The summary page "Apply the results to:", the base of the New-location wizard's last page.
#pragma once
#include "HalvexPropertyPage.h"

class CBRICommitPropertyPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBRICommitPropertyPage)

public:
    CBRICommitPropertyPage();

    BOOL OnSetActive() override;

    // The summary that names the profile between quotation marks.
    static CString Summary(const CString& profileName);

    CString m_strProfileName;
};
