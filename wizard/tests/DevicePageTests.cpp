// The device pages of adapters made as start-up makes them, shown in a sheet of the test's own:
// each PCI adapter's Card ID, and the PC Card's port and Plug and Play ID read anew on every
// activation, empty when the card's network-class key cannot be opened.
#include <gtest/gtest.h>

#include <memory>

#include "BriAdapter.h"
#include "BriPcmciaAdapter.h"
#include "HalvexBriCfgApp.h"
#include "MessagePump.h"
#include "PageGroup.h"
#include "PageTestHost.h"
#include "RegistryCheck.h"
#include "res/resource.h"

using namespace wizard_test;

namespace {
const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\";

struct DevicePageTest : ::testing::Test {
    void SetUp() override {
        WizardApp().m_platformId = VER_PLATFORM_WIN32_WINDOWS;
        WizardApp().m_installMode = 0;
    }
    void TearDown() override {
        sheet.reset();
        auto& adapters = WizardApp().m_adapters;
        for (int i = 0; i < adapters.GetSize(); ++i) delete adapters.GetAt(i);
        adapters.RemoveAll();
    }
    CBriAdapter* Make(const char* boardName, const char* instance) {
        if (!WizardApp().CreateAdapter(boardName, instance)) return nullptr;
        CBriAdapter* adapter = WizardApp().m_adapters.GetAt(WizardApp().m_adapters.GetSize() - 1);
        adapter->Load();
        return adapter;
    }
    // The adapter's own item of the tree shows its device page.
    static CPropertyPage* DevicePage(CBriAdapter* adapter, int index) {
        PageGroup group = {0, 0, static_cast<uint8_t>((index << 4) | 0xF), 0};
        std::vector<CPropertyPage*> pages;
        adapter->GetPages(group, pages);
        return pages.size() == 1 ? pages[0] : nullptr;
    }
    static std::string Text(CPropertyPage* page, int id) {
        char text[256] = "";
        GetDlgItemTextA(page->m_hWnd, id, text, sizeof text);
        return text;
    }
    bool Show(const std::vector<CPropertyPage*>& pages) {
        sheet = std::make_unique<PageSheet>();
        return sheet->Show(pages);
    }
    void Activate(int index) {
        sheet->sheet.SetActivePage(index);
        support::PumpPending();
    }

    TestPageHost host;
    std::unique_ptr<PageSheet> sheet;
};
}  // namespace

TEST_F(DevicePageTest, EachPciAdapterShowsItsOwnCardId) {
    CBriAdapter* st = Make("CORVANTA - PCI 1 ST", "0000");
    CBriAdapter* u = Make("CORVANTA - PCI 1 U", "0003");
    ASSERT_TRUE(st && u);
    CPropertyPage* first = DevicePage(st, 0);
    CPropertyPage* second = DevicePage(u, 1);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Show({first, second}));
    Activate(1);
    EXPECT_EQ("7", Text(first, IDC_DEV_CARD_ID));
    EXPECT_EQ("25", Text(second, IDC_DEV_CARD_ID));
}

TEST_F(DevicePageTest, ThePcCardPageReadsPortAndPnpIdOnEveryActivation) {
    CreateKeyForTest(HKEY_LOCAL_MACHINE, kNet + "0005");
    PutValues(HKEY_LOCAL_MACHINE, kNet + "0005", {Sz("PnPID", "PCMCIA\\CORVANTA-ONDO_U-4A1F")});
    auto* card = static_cast<CBriPcmciaAdapter*>(Make("CORVANTA - ONDO U", "0005"));
    // A card whose network-class key is missing: no PnP ID text at all.
    auto* keyless = static_cast<CBriPcmciaAdapter*>(Make("CORVANTA - ONDO U", "0099"));
    ASSERT_TRUE(card && keyless);
    CPropertyPage* page = DevicePage(card, 0);
    CPropertyPage* keylessPage = DevicePage(keyless, 1);
    ASSERT_TRUE(page && keylessPage);
    ASSERT_TRUE(Show({page, keylessPage}));
    EXPECT_EQ("PCMCIA\\CORVANTA-ONDO_U-4A1F", Text(page, IDC_DEV_PNP_ID));
    EXPECT_EQ("Unable to detect COM port", Text(page, IDC_DEV_PORT));  // this machine has no modem
    Activate(1);
    EXPECT_EQ("", Text(keylessPage, IDC_DEV_PNP_ID));
    EXPECT_EQ("Unable to detect COM port", Text(keylessPage, IDC_DEV_PORT));
    // What the adapter knows now is what the page shows when it is active again.
    card->m_pnpId = "PCMCIA\\CORVANTA-ONDO_U-7B20";
    Activate(0);
    EXPECT_EQ("PCMCIA\\CORVANTA-ONDO_U-7B20", Text(page, IDC_DEV_PNP_ID));
}
