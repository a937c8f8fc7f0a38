/*
 * Puts a live setup dialog around each test and gives the tests ways to press, read and compare
 * its controls. SetUp resets the simulated driver, loads one adapter into the shared application
 * object and creates the dialog over it; TearDown takes the window down and empties that object
 * for the next test. The helpers in between address the dialog's window by control id, so they
 * need a SetUp that ran to its end.
 */
#include "SetupDialogFixture.h"

#include <algorithm>
#include <vector>

#include "BriPci95StAdapter.h"
#include "MessagePump.h"
#include "TevDriver.h"

namespace wizard_test {

void SetupDialogTest::SetUp() {
    ASSERT_TRUE(sim.IsOpen()) << "the driver zavuderez is not running";
    ASSERT_EQ(0u, sim.Reset());
    programTimeout = TevRequestTimeout();
    TevSetRequestTimeout(300);
    CHalvexBriCfgApp& app = WizardApp();
    app.m_platformId = VER_PLATFORM_WIN32_WINDOWS;
    app.m_installMode = 0;
    ASSERT_TRUE(app.CreateAdapter("CORVANTA - PCI 1 ST", "0000"));
    ASSERT_EQ(0, app.m_adapters.GetAt(0)->Load());
    dialog = new CHalvexBriCfgDlg;
    app.m_pConfigDlg = dialog;
    ASSERT_TRUE(dialog->Create(CWnd::GetDesktopWindow()));
    app.m_pMainWnd = dialog;
    support::PumpPending();
    ASSERT_EQ(0u, sim.Reset());  // each test sees its own requests
}

void SetupDialogTest::TearDown() {
    CHalvexBriCfgApp& app = WizardApp();
    if (dialog) dialog->DestroyWindow();
    delete dialog;
    app.m_pConfigDlg = nullptr;
    app.m_pMainWnd = nullptr;
    for (int i = 0; i < app.m_adapters.GetSize(); ++i) delete app.m_adapters.GetAt(i);
    app.m_adapters.RemoveAll();
    TevSetRequestTimeout(programTimeout);
}

void SetupDialogTest::Press(int id) {
    // Sent, not posted: the click's handler has finished when Press returns, so the answers to its
    // boxes must be queued beforehand.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog->m_hWnd, id)));
}

std::string SetupDialogTest::Text(int id) const {
    char text[256] = "";
    GetDlgItemTextA(dialog->m_hWnd, id, text, sizeof text);
    return text;
}

bool SetupDialogTest::IsShown(int id) const { return IsWindowVisible(GetDlgItem(dialog->m_hWnd, id)) != FALSE; }

namespace {
std::vector<char> Pixels(HBITMAP bitmap) {
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return {};
    std::vector<char> bits(static_cast<size_t>(info.bmWidthBytes) * info.bmHeight + 8);
    bits.resize(static_cast<size_t>(GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data())));
    // The width tells apart bitmaps whose bytes agree: at one bit per pixel, rows of 10 and of 16
    // pixels both take two bytes.
    bits.push_back(static_cast<char>(info.bmWidth));
    return bits;
}
}  // namespace

bool SetupDialogTest::ShowsPicture(UINT bitmapId) const {
    auto shown = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(dialog->m_hWnd, 1179, STM_GETIMAGE, IMAGE_BITMAP, 0));
    HBITMAP expected = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapId));
    // Without the check for empty, a control with no picture would match a resource that failed to
    // load.
    const bool same = !Pixels(shown).empty() && Pixels(shown) == Pixels(expected);
    DeleteObject(expected);
    return same;
}

bool SetupDialogTest::ApplySent() {
    auto sent = sim.SentOpcodes();
    return std::find(sent.begin(), sent.end(), static_cast<uint32_t>(TevOpLineSetConfig)) != sent.end();
}

}  // namespace wizard_test
