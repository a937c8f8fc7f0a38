// The adapter's device page in Solwen.exe, on a machine of the model this executable is built for
// (DEVICE_MODEL: 1 PCI S/T, 2 PCI U, 3 PC Card with its modem on COM2, 4 PC Card without a modem).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "ProgramRun.h"
#include "RegistrySandbox.h"
#include "ReportRun.h"

using wizard_test::FindControl;
using wizard_test::TextOf;
using wizard_test::ReportRun;

namespace {

constexpr bool kPci = DEVICE_MODEL <= 2;
const char kNetKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";

struct PageSearch {
    HWND found;
};

BOOL CALLBACK MatchPage(HWND window, LPARAM param) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0 && TextOf(window) == "Properties" && IsWindowVisible(window)) {
        reinterpret_cast<PageSearch*>(param)->found = window;
        return FALSE;
    }
    return TRUE;
}

// The device page shown in the wizard's dialog, or null.
HWND DevicePage(HWND dialog) {
    PageSearch search = {nullptr};
    EnumChildWindows(dialog, MatchPage, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Selects the adapter's own item in the setup dialog's tree.
HWND ShowDevicePage(ReportRun& run) {
    HWND tree = FindControl(run.Dialog(), 1008, "SysTreeView32");
    if (!tree) return nullptr;
    LPARAM root = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, root);
    return DevicePage(run.Dialog());
}

}  // namespace

TEST(DevicePage, ShowsWhatTheSystemKnowsOfTheAdapter) {
    ReportRun run;
    ASSERT_TRUE(run.Start());
    HWND page = ShowDevicePage(run);
    ASSERT_NE(nullptr, page);
    if (kPci) {
        EXPECT_EQ(DEVICE_MODEL == 1 ? "7" : "25", TextOf(FindControl(page, 1171, "Static"))) << "Card ID";
        EXPECT_EQ("8090", TextOf(FindControl(page, 1172, "Static"))) << "Vendor ID";
        EXPECT_EQ("", TextOf(FindControl(page, 1169, "Static"))) << "Bus Number";
        EXPECT_EQ("", TextOf(FindControl(page, 1170, "Static"))) << "Slot Number";
    } else {
        EXPECT_EQ(DEVICE_MODEL == 3 ? "COM2" : "Unable to detect COM port", TextOf(FindControl(page, 1004, "Static")));
        EXPECT_EQ("Unable to read the Plug and Play ID", TextOf(FindControl(page, 1005, "Static")));
    }
    // Beside it: no Apply now, no Update; the line status in setup mode.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(run.Dialog(), 1191)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(run.Dialog(), 1193)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(run.Dialog(), 1179)));
    ASSERT_TRUE(run.Close());
}

#if DEVICE_MODEL >= 3
TEST(DevicePage, ThePlugAndPlayIdOfTheCard) {
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, kNetKey, "PnPID", "PCMCIA\\HALVEX-CORVANTA_ONDO-6D2A"));
    ReportRun run;
    ASSERT_TRUE(run.Start());
    HWND page = ShowDevicePage(run);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("PCMCIA\\HALVEX-CORVANTA_ONDO-6D2A", TextOf(FindControl(page, 1005, "Static")));
    ASSERT_TRUE(run.Close());
}
#endif
