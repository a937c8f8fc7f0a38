// The setup dialog or the install wizard in the test's own process, over the machine's PC Card
// and the simulated driver: the adapter made and loaded as start-up makes it (after the test's
// stored profiles are in the registry), the dialog's window created, its boxes answered by the
// responder; the Configure page with the location profiles, and what reached the registry and
// the simulated driver.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BRIConfigurePCMCIAPage.h"
#include "BriPcmcia95LineConfig.h"
#include "HalvexBriCfgDlg.h"
#include "MessageBoxResponder.h"
#include "RegistryCheck.h"
#include "SimDriver.h"
#include "WizardScript.h"

namespace wizard_test {

// A stored location profile, as the registry holds it below "Profiles".
struct StoredProfile {
    const char* name;
    DWORD switchStyle;
    const char* phone1;
    const char* spid1;
    const char* phone2;  // null: one logical terminal
    const char* spid2;
};

// The New-location wizard's four pages with a name typed and nothing else changed; Finish with
// the apply box cleared.
std::vector<WizardScript::Step> NamedOnly(const char* name);

class PcCardDialogTest : public ::testing::Test {
protected:
    virtual const char* BoardName() const { return "CORVANTA - ONDO U"; }
    virtual int InstallMode() const { return 0; }
    // The profiles that the machine has when the test starts; none by default.
    virtual std::vector<StoredProfile> Profiles() const { return {}; }
    virtual const char* CurrentProfile() const { return nullptr; }
    void SetUp() override;
    void TearDown() override;

    // Presses a button of the dialog as its click would.
    void Press(int id);
    // The requests of the apply sequence reached the driver since its log was reset.
    bool ApplySent();

    CBriPcmcia95LineConfig* Line() const;
    CBRIConfigurePCMCIAPage* Page() const;
    HWND PageWindow() const { return Page()->m_hWnd; }
    std::string Field(int id) const;
    void TypeInto(int id, const char* text) const;
    void Click(int id) const;
    void ChooseLocation(const char* name) const;
    // The location box's items in their order, and the chosen one.
    std::vector<std::string> Locations() const;
    std::string ChosenLocation() const;
    // OK, with the question about applying answered No when the adapter was changed.
    void PressOk(bool modified);

    static const std::string kNet;
    static const std::string kTev;
    static bool HasValue(const std::string& key, const char* name);
    static std::string TextValue(const std::string& key, const char* name);
    // The key's "Line0." values as texts, by name.
    using LineValueList = std::vector<std::pair<std::string, std::string>>;
    static LineValueList LineValues(const std::string& key);
    static std::vector<Value> ChannelValues(const char* spid, const char* phone);

    SimDriver sim;
    support::MessageBoxResponder boxes;
    CHalvexBriCfgDlg* dialog = nullptr;
    DWORD programTimeout = 0;
};

}  // namespace wizard_test
