// The New-location wizard's last page: the summary of the new profile and the choice of applying
// it to the card at once, which Finish puts into the profile.
#pragma once
#include "BRICommitPropertyPage.h"
#include "CButton.h"

class CBRIInstallCommitPropertyPage : public CBRICommitPropertyPage {
    DECLARE_DYNAMIC(CBRIInstallCommitPropertyPage)

public:
    explicit CBRIInstallCommitPropertyPage(CBriLineSettings* pProfile);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    void OnCancel() override;
    BOOL OnQueryCancel() override;

    CButton m_btnApplyNow;
    CString m_strSummary;
    int m_bApplyNow = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
