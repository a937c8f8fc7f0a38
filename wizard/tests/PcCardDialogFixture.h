// The setup dialog or the install wizard over the machine's PC Card: its Configure page with the
// location profiles, what the profiles were before the adapter was loaded, and what reached the
// registry and the simulated driver.
#pragma once
#include <string>
#include <vector>

#include "BRIConfigurePCMCIAPage.h"
#include "BriPcmcia95LineConfig.h"
#include "RegistryCheck.h"
#include "SetupDialogFixture.h"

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

class PcCardDialogTest : public SetupDialogTest {
protected:
    const char* BoardName() const override { return "CORVANTA - ONDO U"; }
    // The profiles that the machine has when the test starts; none by default.
    virtual std::vector<StoredProfile> Profiles() const { return {}; }
    virtual const char* CurrentProfile() const { return nullptr; }
    void SetUp() override;
    void TearDown() override;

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
    static std::vector<std::string> SubKeys(const std::string& key);
    static bool HasValue(const std::string& key, const char* name);
    static std::string TextValue(const std::string& key, const char* name);
    // The key's "Line0." values as texts, by name.
    using LineValueList = std::vector<std::pair<std::string, std::string>>;
    static LineValueList LineValues(const std::string& key);
    static std::vector<Value> ChannelValues(const char* spid, const char* phone);
};

}  // namespace wizard_test
