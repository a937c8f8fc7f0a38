// The adapter models as start-up makes them, on a machine of their own with the simulated driver:
// which board names make which model, the install-time link to the driver's instance, the PC
// Card S/T's national switch types, the firmware image each PCI model writes, the PnP ID.
#include <gtest/gtest.h>

#include "BriAdapter.h"
#include "BriLineConfig.h"
#include "BriPcmciaAdapter.h"
#include "HalvexBriCfgApp.h"
#include "RegistryCheck.h"
#include "SwitchTypeMap.h"

using namespace wizard_test;

namespace {
// Each case lays out registry values under these two class keys, has the application create an
// adapter through Make, and checks the object or what it wrote back. The adapters collect in the
// application's m_adapters list, which the fixture empties after each case. The fixture does not
// undo registry changes itself, so rows that share an instance clear what they depend on.
const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\";
const std::string kTev = "System\\CurrentControlSet\\Services\\Class\\Tev\\";

// A missing key and a missing value give different texts, so a failed comparison shows which one
// was absent. A value too long for the buffer also reads as "(none)".
std::string Text(const std::string& key, const char* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return "(no key)";
    char text[256] = "";
    // One byte of the zero-filled buffer is held back, so a value stored without its terminator
    // still ends.
    DWORD size = sizeof text - 1;
    LONG error = RegQueryValueExA(handle, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(handle);
    return error == ERROR_SUCCESS ? text : "(none)";
}

void Put(const std::string& key, const char* name, const char* value) {
    PutValues(HKEY_LOCAL_MACHINE, key, {Sz(name, value)});
}

struct AdapterTest : ::testing::Test {
    // Restores install mode 0, which the linking case changes to 1.
    void SetUp() override {
        WizardApp().m_platformId = VER_PLATFORM_WIN32_WINDOWS;
        WizardApp().m_installMode = 0;
    }
    // The list holds plain pointers, so the objects are deleted before it is emptied. A second
    // call finds an empty list and does nothing.
    void TearDown() override {
        auto& adapters = WizardApp().m_adapters;
        for (int i = 0; i < adapters.GetSize(); ++i) delete adapters.GetAt(i);
        adapters.RemoveAll();
    }
    // The new adapter is taken from the end of the list, which keeps it: callers must not delete
    // it. Null means that creation was refused.
    CBriAdapter* Make(const char* boardName, const char* instance) {
        if (!WizardApp().CreateAdapter(boardName, instance)) return nullptr;
        return WizardApp().m_adapters.GetAt(WizardApp().m_adapters.GetSize() - 1);
    }
};
}  // namespace

TEST_F(AdapterTest, EachBoardNameMakesItsModel) {
    // The display name shows the instance as a number: "0002" gives [2] and "0010" gives [10].
    const struct {
        const char* boardName;
        const char* instance;
        const char* displayName;
        int modelCode, titleId, busKind, sidePicture;
    } kModels[] = {
        {"CORVANTA - PCI 1 ST", "0002", "[2] Corvanta PCI 1 S/T", 7, 190, 5, 136},
        {"CORVANTA - PCI 1 U", "0003", "[3] Corvanta PCI 1 U", 25, 190, 5, 172},
        {"CORVANTA - ONDO ST", "0001", "[1] Corvanta Ondo S/T", 77, 189, 8, 177},
        {"CORVANTA - ONDO U", "0010", "[10] Corvanta Ondo U", 88, 189, 8, 178},
    };
    for (const auto& model : kModels) {
        CBriAdapter* adapter = Make(model.boardName, model.instance);
        ASSERT_NE(nullptr, adapter) << model.boardName;
        EXPECT_STREQ(model.displayName, adapter->m_displayName);
        EXPECT_EQ(model.modelCode, adapter->GetModelCode()) << model.boardName;
        EXPECT_EQ(model.titleId, adapter->GetTitleId()) << model.boardName;
        EXPECT_EQ(model.busKind, adapter->m_busKind) << model.boardName;
        EXPECT_EQ(model.sidePicture, adapter->GetSidePicture()) << model.boardName;
        EXPECT_TRUE(adapter->m_sessionOpen) << model.boardName;
    }
    // The PCI S/T model offers every switch type.
    EXPECT_NE(0, WizardApp().m_adapters.GetAt(0)->m_switchTable->GetSwitchStyle("AT&T 5ESS Custom"));
    EXPECT_NE(0, WizardApp().m_adapters.GetAt(0)->m_switchTable->GetSwitchStyle("German National"));
    // Board names must match exactly: other case, the display spelling "S/T" and a bare prefix are
    // all refused.
    for (const char* other : {"corvanta - pci 1 st", "CORVANTA - PCI 1 S/T", "CORVANTA"})
        EXPECT_EQ(nullptr, Make(other, "0000")) << other;
}

TEST_F(AdapterTest, InstallModeLinksTheLastInstanceOfTheDriver) {
    Put(kTev + "0001", "DevLoader", "Zavuderez.vxd");
    // Were case ignored, 0002 would be the last match and the link below would not be 0001.
    Put(kTev + "0002", "DevLoader", "ZAVUDEREZ.VXD");  // the name counts as written
    Put(kNet + "0000", "TevNetInstance", "none");
    // Set before Make, because the link is checked straight after creation, without a Load.
    WizardApp().m_installMode = 1;
    CBriAdapter* adapter = Make("CORVANTA - PCI 1 ST", "0000");
    ASSERT_NE(nullptr, adapter);
    EXPECT_STREQ("0001", adapter->m_tevNetInstance);
    EXPECT_EQ("0001", Text(kNet + "0000", "TevNetInstance"));
}

// Text that is no number counts as zero, so "abc" behaves like "0", but an empty or absent value
// does not.
TEST_F(AdapterTest, ThePcCardStOffersTheNationalTypesOnlyWhenDisableFgReadsZero) {
    const struct {
        const char* value;  // nullptr: no value
        bool national;
    } kValues[] = {{"0", true}, {"abc", true}, {"1", false}, {"", false}, {nullptr, false}};
    // Each row gets its own instance, 20 to 24, so no earlier DisableFG value carries over.
    int instance = 20;
    for (const auto& c : kValues) {
        const std::string name = std::to_string(instance++);
        if (c.value) {
            Put(kNet + name, "DisableFG", c.value);
        } else {
            // The key exists without the value, so this row tests a missing value and not a
            // missing key.
            CreateKeyForTest(HKEY_LOCAL_MACHINE, kNet + name);
        }
        CBriAdapter* adapter = Make("CORVANTA - ONDO ST", name.c_str());
        ASSERT_NE(nullptr, adapter);
        CSwitchTypeMap* table = adapter->m_switchTable;
        const char* what = c.value ? c.value : "(none)";
        EXPECT_NE(0, table->GetSwitchStyle("Euro ISDN (ETSI)")) << what;
        EXPECT_EQ(c.national, table->GetSwitchStyle("German National") != 0) << what;
        EXPECT_EQ(c.national, table->GetSwitchStyle("French National") != 0) << what;
    }
}

TEST_F(AdapterTest, ThePciModelsWriteTheirFirmwareImage) {
    // On the S/T board the image follows the switch type, and type 0 writes none; the U board
    // writes one image for both types tried.
    const struct {
        const char* boardName;
        int switchStyle;
        const char* firmware;  // what FirmwarePath holds afterwards
    } kCases[] = {
        {"CORVANTA - PCI 1 ST", 4, "70431906.bin"},
        {"CORVANTA - PCI 1 ST", 5, "70431907.bin"},
        {"CORVANTA - PCI 1 ST", 0, "(none)"},
        {"CORVANTA - PCI 1 U", 2, "Cv-Pci-U.bin"},
        {"CORVANTA - PCI 1 U", 5, "Cv-Pci-U.bin"},
    };
    for (const auto& c : kCases) {
        HKEY tev = CreateKeyForTest(HKEY_LOCAL_MACHINE, kTev + "0000");
        // Without this, the row for type 0 would find the 70431907.bin of the row before it.
        RegDeleteValueA(tev, "FirmwarePath");
        RegCloseKey(tev);
        CBriAdapter* adapter = Make(c.boardName, "0000");
        ASSERT_NE(nullptr, adapter);
        ASSERT_EQ(0, adapter->Load());
        // Set after Load, so that loading cannot replace it before WriteAll picks the image.
        adapter->GetLine(0)->m_switchStyle = c.switchStyle;
        EXPECT_EQ(0, adapter->WriteAll());
        EXPECT_EQ(c.firmware, Text(kTev + "0000", "FirmwarePath")) << c.boardName << " " << c.switchStyle;
        // Called by hand so that the next row starts with an empty list, although it reuses
        // instance 0000.
        TearDown();
    }
}

TEST_F(AdapterTest, APcCardWithoutPnpIdSaysSo) {
    CreateKeyForTest(HKEY_LOCAL_MACHINE, kNet + "0005");
    CBriAdapter* adapter = Make("CORVANTA - ONDO U", "0005");
    ASSERT_NE(nullptr, adapter);
    ASSERT_EQ(0, adapter->Load());
    // The message stands in the ID field itself, and Load still succeeds. The cast is unchecked
    // and relies on this board name making a PC Card model.
    EXPECT_STREQ("Unable to read the Plug and Play ID", static_cast<CBriPcmciaAdapter*>(adapter)->m_pnpId);
}

// The adapter's answers follow its line's flags, and a modified line alone does not ask for a
// restart.
TEST_F(AdapterTest, AChangedLineMakesTheAdapterModified) {
    CBriAdapter* adapter = Make("CORVANTA - PCI 1 ST", "0000");
    ASSERT_NE(nullptr, adapter);
    ASSERT_EQ(0, adapter->Load());
    EXPECT_FALSE(adapter->IsModified());
    adapter->GetLine(0)->m_modified = 1;
    EXPECT_TRUE(adapter->IsModified());
    EXPECT_FALSE(adapter->NeedsRestart());
    adapter->GetLine(0)->m_restartPending = 1;
    EXPECT_TRUE(adapter->NeedsRestart());
}
