// The Configure page of a PC Card line: the Configure page's fields for the current location
// profile, with the location box above them, New... (the New-location wizard) and Remove.
#pragma once
#include "BRIConfigurePage.h"

class CBRIConfigurePCMCIAPage : public CBRIConfigurePage {
    DECLARE_DYNCREATE(CBRIConfigurePCMCIAPage)

public:
    CBRIConfigurePCMCIAPage();

    BOOL OnInitDialog() override;

    // Runs the New-location wizard for a copy of the current profile and makes the result the
    // current profile under a name of its own.
    void NewLocation();
    // Marks the current profile removed and shows the location that takes its place in the list.
    void RemoveLocation();
    // The location chosen in the box becomes the current profile.
    void SelectLocation();
    // The current profile into the page's fields.
    void LoadProfile();

    CComboBox m_comboLocation;
    CString m_strLocation;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
