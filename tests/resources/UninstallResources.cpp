// Uninstall.exe: the confirmation dialog, the About box and the strings of the bus names.
#include "ExpectedResources.h"

#include <commctrl.h>

namespace expected {
namespace {

// These tables are plain data that the resource tests reach through kUninstaller. The buttons of
// dialog 102 overlap (OK spans x 84 to 134, No 111 to 161), yet the template must have all three
// visible.
const Control k102[] = {
    {1, "Button", "OK", 84, 92, 50, 14, kDefaultButton},
    {2, "Button", "No", 111, 92, 50, 14, kPushButton},
    {1000, "Static", "", 71, 42, 130, 8, kText},
    {-1, "Static", "#130", 7, 7, 69, 57, kPicture},
    {1001, "Static",
     "This will permanently remove the Halvex Device,                 do you want to continue?", 37, 65, 145,
     18, kText},
    {1002, "Button", "Yes", 51, 92, 50, 14, kPushButton},
    {1003, PROGRESS_CLASSA, nullptr, 19, 66, 182, 11, Has(WS_BORDER)},
};

const Control k100[] = {
    {-1, "Static", "#128", 11, 17, kAny, kAny, kIcon},
    {-1, "Static", "Halvex Uninstall Utility 1.0", 40, 10, 119, 8, kText},
    {-1, "Static", nullptr, 40, 25, 119, 8, kText},
    {1, "Button", "OK", 178, 7, 32, 14, kDefaultButton},
};

// Every bit named here must be set in the template; other style bits are left open.
constexpr StyleRule kMainDialog = Has(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
const Dialog kDialogs[] = {
    {102, "Halvex Uninstall Utility", 219, 117, kMainDialog, k102, EXPECTED_COUNT(k102), true,
     "MS Sans Serif", 8, WS_EX_APPWINDOW},
    {100, "About Uninstall", 217, 55, kNoRule, k100, EXPECTED_COUNT(k100), true, "MS Sans Serif", 8},
};

const String kStrings[] = {
    {101, "&About Uninstall..."},
    {110, "PCI"},
    {111, "PCMCIA"},
};

}  // namespace

// The null menu table with count 0 and the accelerator id 0 are checked too: the program must
// contain neither. The extern declaration in the header gives this const object external linkage.
const Program kUninstaller = {
    "Uninstall.exe",          kDialogs, EXPECTED_COUNT(kDialogs), nullptr, 0, 0, nullptr, 0, kStrings,
    EXPECTED_COUNT(kStrings),
};

}  // namespace expected
