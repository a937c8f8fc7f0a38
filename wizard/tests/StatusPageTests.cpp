// The Diagnostics page against the simulated adapter, and the Product Information page over the
// machine's installed files: each on a machine of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "BRIDiagnosticsPage.h"
#include "BRIPCMCIAProductInfoPage.h"
#include "BRIProductInfoPage.h"
#include "DriverFixture.h"
#include "MessagePump.h"
#include "PageTestHost.h"
#include "TempFolder.h"
#include "res/resource.h"

namespace wizard_test {
namespace {

// Whether the picture control shows the bitmap resource `id`: same size, same pixels.
bool ShowsBitmap(HWND picture, UINT id) {
    // The handle returned here still belongs to the control, so this function deletes only the
    // bitmap it loads itself.
    auto shown = reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    HBITMAP expected = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    auto pixels = [](HBITMAP bitmap) {
        std::string bits;
        BITMAP info = {};
        // A null handle, or one that GetObject does not accept, gives an empty string, which the
        // comparison below counts as no match.
        if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return bits;
        BITMAPINFO format = {};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = info.bmWidth;
        format.bmiHeader.biHeight = info.bmHeight;
        format.bmiHeader.biPlanes = 1;
        // Both bitmaps are converted to 32 bits per pixel, so their own colour depths do not
        // affect the comparison. Rows then need no padding: a 10 x 10 bitmap takes exactly 10 x 10
        // x 4 = 400 bytes, the size reserved below.
        format.bmiHeader.biBitCount = 32;
        bits.resize(static_cast<size_t>(info.bmWidth) * info.bmHeight * 4);
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), bits.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        return bits;
    };
    // The check for an empty string keeps two failed reads from comparing equal and passing as the
    // right picture.
    bool same = shown && !pixels(shown).empty() && pixels(shown) == pixels(expected);
    DeleteObject(expected);
    return same;
}

// Puts the diagnostics page in a sheet beside a second page, so that tests can leave it and come
// back. The tests open the session first and call Show afterwards, so the page finds a working
// driver when it first appears.
class DiagnosticsPageTest : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        // The application's list gets only a pointer; the adapter is the fixture's, so TearDown
        // must empty the list before the fixture goes.
        WizardApp().m_adapters.Add(&adapter);
        page.m_nLogicalTerminals = 2;
        page.m_wSwitchStyle = 5;
    }
    void TearDown() override {
        // The sheet goes first, while its pages, the adapter list and the driver fixture still
        // exist; the rest is undone in the reverse order of SetUp.
        sheet.reset();
        WizardApp().m_adapters.RemoveAll();
        DriverTest::TearDown();
    }
    void Show() {
        sheet = std::make_unique<PageSheet>();
        ASSERT_TRUE(sheet->Show({&page, &other}));
        ASSERT_TRUE(sheet->sheet.SetActivePage(&page));
    }
    std::string Shown(UINT id) { return Text(GetDlgItem(page.m_hWnd, static_cast<int>(id))); }
    bool Polling() {
        // A timer that exists can be stopped; start it again as it was.
        if (!KillTimer(page.m_hWnd, kDiagnosticsTimer)) return false;
        // With no callback the timer arrives as a WM_TIMER message to the page, and the restart
        // begins a new full period.
        SetTimer(page.m_hWnd, kDiagnosticsTimer, kDiagnosticsPeriod, nullptr);
        return true;
    }

    TestPageHost host;
    CBRIDiagnosticsPage page;
    CBRIProductInfoPage other;
    std::unique_ptr<PageSheet> sheet;
};

TEST_F(DiagnosticsPageTest, ShowsTheLineStatesAndTheirPicture) {
    // The first three numbers go to the simulated line, and then each link takes its layer 2 and
    // layer 3 codes. The texts stand in the order of ids below: both layers of link 1, then both
    // of link 2.
    struct Case {
        uint8_t lineState, layer3, l1, l2a, l3a, l2b, l3b;
        UINT picture;
        const char* status;
        const char* activation;
        const char* texts[4];
    };
    // Only the second case has four different texts: codes 6 and 0 on link 1, 7 and 1 on link 2.
    // It is therefore the one that fails if the two links are swapped.
    const Case cases[] = {
        {0,
         1,
         2,
         0,
         0,
         0,
         0,
         IDB_DIAG_STOP,
         "Layer 1 inactive",
         "Deactivated",
         {"TEI unassigned", "Layer 3 inactive", "TEI unassigned", "Layer 3 inactive"}},
        {2,
         0,
         6,
         6,
         0,
         7,
         1,
         IDB_DIAG_YIELD,
         "Layer 2 active for all configured links",
         "Activated",
         {"Multiple frame established", "Layer 3 inactive", "Timer recovery",
          "Layer 3 initialization pending"}},
        {1,
         1,
         6,
         6,
         3,
         6,
         3,
         IDB_DIAG_GO,
         "Layer 1 active",
         "Activated",
         {"Multiple frame established", "Layer 3 active", "Multiple frame established", "Layer 3 active"}},
    };
    OpenSession();
    Show();
    // Of the host's three values this page sets only updateShown; the PCI product page test below
    // expects lineStatusShown instead.
    EXPECT_EQ(0, host.applyNowShown);
    EXPECT_EQ(0, host.lineStatusShown);
    EXPECT_EQ(1, host.updateShown);
    const UINT ids[] = {IDC_DIAG_LAYER2_1, IDC_DIAG_LAYER3_1, IDC_DIAG_LAYER2_2, IDC_DIAG_LAYER3_2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, c.lineState, c.layer3, c.l1));
        ASSERT_EQ(0u, sim.SetLink(1, c.l2a, c.l3a));
        ASSERT_EQ(0u, sim.SetLink(2, c.l2b, c.l3b));
        // Called directly once the simulator holds the new states, so the checks do not depend on
        // when the timer fires.
        page.RefreshStatus();
        EXPECT_EQ(c.status, Shown(IDC_DIAG_STATUS));
        EXPECT_EQ(c.activation, Shown(IDC_DIAG_ACTIVATION));
        for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(c.texts[i], Shown(ids[i])) << i;
        EXPECT_TRUE(ShowsBitmap(GetDlgItem(page.m_hWnd, IDC_DIAG_PICTURE), c.picture));
    }
}

TEST_F(DiagnosticsPageTest, PollsOnlyWhileShownAndRefreshesWhenShownAgain) {
    OpenSession();
    Show();
    EXPECT_TRUE(Polling());
    ASSERT_TRUE(sheet->sheet.SetActivePage(&other));
    EXPECT_FALSE(Polling());
    // The line changes while the page is hidden and its timer is stopped, so the text found on
    // return must come from the activation and not from an earlier poll.
    ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, 0, 1, 2));
    ASSERT_TRUE(sheet->sheet.SetActivePage(&page));
    EXPECT_EQ("Layer 1 inactive", Shown(IDC_DIAG_STATUS)) << "refreshed at once";
    EXPECT_TRUE(Polling());
    // The timer's refresh is the same refresh.
    ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, 1, 1, 6));
    // Sent straight to the page, which runs the timer's handler before the call returns and saves
    // waiting for a period to pass.
    page.SendMessage(WM_TIMER, kDiagnosticsTimer);
    EXPECT_EQ("Layer 1 active", Shown(IDC_DIAG_STATUS));
}

TEST_F(DiagnosticsPageTest, ALostDriverIsToldAndStopsThePolling) {
    OpenSession();
    Show();
    // The rule is aimed at the line status request, the one RefreshStatus makes; its time-out
    // brings up the first of the two boxes.
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_RECEIVE, TevOpLineGetStatus, ZAV_ACT_NEVER, 0, 1));
    // Both answers must be ready before RefreshStatus is called, because the boxes open and close
    // inside that call. They are used in the order given.
    boxes.Answer(IDOK);  // the request's time-out
    boxes.Answer(IDOK);  // the page's own message
    // The two results differ: 4 when the driver stops answering during the refresh, and 3 on the
    // next call, when there is no session left to ask.
    EXPECT_EQ(4, page.RefreshStatus());
    ASSERT_EQ(2u, boxes.Seen().size());
    EXPECT_EQ("Communication with the driver has been lost.", boxes.Seen()[1].text);
    EXPECT_EQ("wizard_pages_driver_tests", boxes.Seen()[1].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), boxes.Seen()[1].icon);
    EXPECT_TRUE(ShowsBitmap(GetDlgItem(page.m_hWnd, IDC_DIAG_PICTURE), IDB_DIAG_STOP));
    // A timer still running would ask the lost driver again after each period.
    EXPECT_FALSE(Polling());
    // Without a session the adapter cannot tell: the question mark and the "Unable" texts.
    EXPECT_EQ(3, page.RefreshStatus());
    EXPECT_TRUE(ShowsBitmap(GetDlgItem(page.m_hWnd, IDC_DIAG_PICTURE), IDB_DIAG_UNKNOWN));
    EXPECT_EQ("Unable to determine status", Shown(IDC_DIAG_STATUS));
    EXPECT_EQ("Unable to determine state", Shown(IDC_DIAG_ACTIVATION));
    EXPECT_EQ("Unable to determine link state", Shown(IDC_DIAG_LAYER3_2));
}

// The product pages read the system directory's files: copies of this executable, whose version
// resource is known, stand in for them.
class ProductPageTest : public ::testing::Test {
protected:
    // Registers an adapter with a PCI title and a firmware file name. Tests choose the platform,
    // place the files and may change the adapter before they show a page.
    void SetUp() override {
        GetModuleFileNameA(nullptr, exe, sizeof exe);
        GetSystemDirectoryA(system, sizeof system);
        adapter.m_titleId = IDS_TITLE_PCI;
        adapter.m_firmwareFile = "test-image.bin";
        WizardApp().m_adapters.Add(&adapter);
    }
    void TearDown() override {
        sheet.reset();
        WizardApp().m_adapters.RemoveAll();
        // The application object outlives each test, so the platform is set back to 0 and the next
        // test does not inherit it.
        WizardApp().m_platformId = 0;
    }
    // The name must begin with a backslash, because the system directory's path comes without one
    // at its end. FALSE lets the copy replace a file that an earlier test left there.
    void Install(const char* file) {
        ASSERT_TRUE(CopyFileA(exe, (std::string(system) + file).c_str(), FALSE)) << file;
    }
    // The folder brings its backslashes at both ends: "\\drivers\\" leads to
    // drivers\test-image.bin below the system directory. The file name must stay equal to the
    // adapter's m_firmwareFile, or the page would look for another file.
    void Firmware(const char* folder, const std::string& image) {
        ASSERT_TRUE(support::WriteFile(std::string(system) + folder + "test-image.bin", image));
    }
    void Show(CPropertyPage* page) {
        sheet = std::make_unique<PageSheet>();
        ASSERT_TRUE(sheet->Show({page}));
    }
    std::string Shown(CPropertyPage* page, UINT id) {
        return Text(GetDlgItem(page->m_hWnd, static_cast<int>(id)));
    }

    char exe[MAX_PATH] = {};
    char system[MAX_PATH] = {};
    TestAdapter adapter{7};
    TestPageHost host;
    std::unique_ptr<PageSheet> sheet;
};

TEST_F(ProductPageTest, PciPageOnWindows95) {
    // Set before the page is shown, since the rows differ by platform; 1 is the value of
    // VER_PLATFORM_WIN32_WINDOWS and 2, used in the next test, that of VER_PLATFORM_WIN32_NT.
    WizardApp().m_platformId = 1;
    // Both copies carry this executable's version resource, which is why two rows below show the
    // same 4.20.017.
    Install("\\solwen.exe");
    Install("\\halvexcbri.sys");
    // The 1024 dots stand for the image header that the signature search passes over. The line
    // after "Signature" is then the version text, shown without its CR LF.
    Firmware("\\", std::string(1024, '.') + "Signature\r\nTest firmware V9.99\r\nHalvex\r\n");
    CBRIProductInfoPage page;
    Show(&page);
    EXPECT_EQ("Halvex Corvanta PCI Adapter Setup", Shown(&page, IDC_INFO_PRODUCT_NAME));
    EXPECT_EQ("4.20", Shown(&page, IDC_INFO_PRODUCT_VERSION));
    EXPECT_EQ("4.20.017", Shown(&page, IDC_INFO_SOFTWARE_REVISION));
    EXPECT_EQ("4.20.017", Shown(&page, IDC_INFO_HALVEXCBRI));
    // On this platform the row holds an instruction to the user in place of a version number.
    EXPECT_EQ("Select ZavudeRez.vxd in the Explorer and select Properties / Version tab",
              Shown(&page, IDC_INFO_ZAVUDEREZ));
    EXPECT_EQ("Test firmware V9.99", Shown(&page, IDC_INFO_FIRMWARE));
    EXPECT_EQ(0, host.applyNowShown);
    EXPECT_EQ(1, host.lineStatusShown);
    EXPECT_EQ(0, host.updateShown);
}

TEST_F(ProductPageTest, PciPageOnWindowsNTReadsItsOwnFiles) {
    WizardApp().m_platformId = 2;
    Install("\\halvexbri.dll");
    // No version resource: the row keeps the template's text.
    ASSERT_TRUE(support::WriteFile(std::string(system) + "\\drivers\\halvexcbri.sys", "no version"));
    // No capital 'S' follows the 1024 dots, so no signature line is found and the firmware row
    // keeps its template text.
    Firmware("\\drivers\\", std::string(1024, '.') + "no signature line here");
    CBRIProductInfoPage page;
    Show(&page);
    EXPECT_EQ("4.20", Shown(&page, IDC_INFO_PRODUCT_VERSION));
    EXPECT_EQ("2.1.0.15", Shown(&page, IDC_INFO_ZAVUDEREZ)) << "the running driver's own version";
    EXPECT_EQ("Not available", Shown(&page, IDC_INFO_HALVEXCBRI));
    EXPECT_EQ("Not available", Shown(&page, IDC_INFO_FIRMWARE));
}

TEST_F(ProductPageTest, PcCardPageShowsTheProbedFirmwareOnEveryActivation) {
    WizardApp().m_platformId = 1;
    adapter.m_titleId = IDS_TITLE_ONDO;
    Install("\\Solwen.exe");
    CBRIPCMCIAProductInfoPage page;
    // This page takes its firmware text from this member; the test writes no image file.
    page.m_strFirmwareText = "Part No. 1234";
    CBRIDiagnosticsPage other;
    sheet = std::make_unique<PageSheet>();
    // The other page comes first, so the product page is reached through SetActivePage, as it is
    // again at the end of the test.
    ASSERT_TRUE(sheet->Show({&other, &page}));
    ASSERT_TRUE(sheet->sheet.SetActivePage(&page));
    EXPECT_EQ("Halvex Corvanta Ondo(tm) Series Wizard", Shown(&page, IDC_INFO_PRODUCT_NAME));
    EXPECT_EQ("4.20.017", Shown(&page, IDC_INFO_SOFTWARE_REVISION));
    EXPECT_EQ("Part No. 1234", Shown(&page, IDC_INFO_FIRMWARE));
    ASSERT_TRUE(sheet->sheet.SetActivePage(&other));
    // Changed while the other page is active. A page that filled the row only once, when it was
    // created, would still show 1234 after the return.
    page.m_strFirmwareText = "Part No. 5678";
    ASSERT_TRUE(sheet->sheet.SetActivePage(&page));
    EXPECT_EQ("Part No. 5678", Shown(&page, IDC_INFO_FIRMWARE));
}

TEST_F(DiagnosticsPageTest, ThePollComesEveryFifteenSecondsWhileShown) {
    OpenSession();
    Show();
    ASSERT_EQ(0u, sim.Reset());  // the activation's own refresh is not the poll
    const DWORD start = GetTickCount();
    const auto polled = [this] {
        auto sent = sim.SentOpcodes();
        return std::find(sent.begin(), sent.end(), static_cast<uint32_t>(TevOpLineGetStatus)) != sent.end();
    };
    EXPECT_FALSE(support::PumpUntil(polled, 6000)) << "no poll within 6 s";
    ASSERT_TRUE(support::PumpUntil(polled, 20000)) << "a poll after about 15 s";
    const DWORD elapsed = GetTickCount() - start;
    EXPECT_GE(elapsed, 14000u);
    EXPECT_LE(elapsed, 18000u);
}

}  // namespace
}  // namespace wizard_test
