// Lumaro.exe: the statistics form, the Card Status and information pages, the options pages, the
// About box and the adapter choice; the menus of the three document states, the accelerators and
// the strings that the program shows.
#include "ExpectedResources.h"

namespace expected {
namespace {

// The viewer's expectations build up in layers: control rows form a table per dialog, kDialogs
// adds each dialog's caption and style, and kViewer gathers dialogs, menus, accelerators and
// strings for the tests. Only the statistics form 137 fixes places and sizes; the other dialogs
// leave them open with kAny, so their controls are told apart by id, or by class and text. Menu
// rows are flat lists in which the depth, not nesting, says what belongs to a pop-up.
constexpr StyleRule kCheckBox = Kind(0xE, BS_CHECKBOX);  // plain or automatic

// The two link blocks run in parallel: a Link 2 value has the id of its Link 1 twin plus 13 and
// lies 136 units lower and 2 to the left. MTU, for example, is 1016 at 93,66 and 1029 at 91,202.
// Labels such as "MTU:" occur twice with the same text, so only their x and y tell them apart, and
// these must change together with the template.
const Control k137[] = {
    {-1, "Static", "Line Statistics", 69, 0, kAny, kAny, kVisible},
    {-1, "Static", "Link 1 Statistics", 69, 36, kAny, kAny, kVisible},
    {-1, "Static", "Link 2 Statistics", 69, 173, kAny, kAny, kVisible},
    {-1, "Static", "", 5, 5, 55, 1, kBlackFrame},
    {-1, "Static", "", 124, 5, 55, 1, kBlackFrame},
    {-1, "Static", "", 5, 40, 55, 1, kBlackFrame},
    {-1, "Static", "", 124, 40, 55, 1, kBlackFrame},
    {-1, "Static", "", 5, 177, 55, 1, kBlackFrame},
    {-1, "Static", "", 124, 177, 55, 1, kBlackFrame},
    {-1, "Static", "Line Type:", 7, 11, kAny, kAny, kText},
    {1012, "Static", "Static", 93, 11, 88, 8, kText},
    {-1, "Static", "Line Last Changed:", 7, 21, kAny, kAny, kText},
    {1013, "Static", "Static", 93, 21, 88, 8, kText},
    {-1, "Static", "Type:", 7, 48, kAny, kAny, kText},
    {1014, "Static", "Static", 93, 48, 88, 8, kText},
    {-1, "Static", "Last Changed:", 7, 57, kAny, kAny, kText},
    {1015, "Static", "Static", 93, 57, 88, 8, kText},
    {-1, "Static", "MTU:", 7, 66, kAny, kAny, kText},
    {1016, "Static", "Static", 93, 66, 88, 8, kText},
    {-1, "Static", "In Octets:", 7, 75, kAny, kAny, kText},
    {1017, "Static", "Static", 93, 75, 88, 8, kText},
    {-1, "Static", "In Packets:", 7, 84, kAny, kAny, kText},
    {1018, "Static", "Static", 93, 84, 88, 8, kText},
    {-1, "Static", "In Packet Total:", 7, 93, kAny, kAny, kText},
    {1019, "Static", "Static", 93, 93, 88, 8, kText},
    {-1, "Static", "In Discards:", 7, 102, kAny, kAny, kText},
    {1020, "Static", "Static", 93, 102, 88, 8, kText},
    {-1, "Static", "In Errors:", 7, 111, kAny, kAny, kText},
    {1021, "Static", "Static", 93, 111, 88, 8, kText},
    {-1, "Static", "Out Octets", 7, 120, kAny, kAny, kText},
    {1022, "Static", "Static", 93, 120, 88, 8, kText},
    {-1, "Static", "Out Packets:", 7, 129, kAny, kAny, kText},
    {1023, "Static", "Static", 93, 129, 88, 8, kText},
    {-1, "Static", "Out Packet Total:", 7, 138, kAny, kAny, kText},
    {1024, "Static", "Static", 93, 138, 88, 8, kText},
    {-1, "Static", "Out Discards:", 7, 147, kAny, kAny, kText},
    {1025, "Static", "Static", 93, 147, 88, 8, kText},
    {-1, "Static", "Out Errors:", 7, 156, kAny, kAny, kText},
    {1026, "Static", "Static", 93, 156, 88, 8, kText},
    {-1, "Static", "Type:", 5, 184, kAny, kAny, kText},
    {1027, "Static", "Static", 91, 184, 88, 8, kText},
    {-1, "Static", "Last Changed:", 5, 193, kAny, kAny, kText},
    {1028, "Static", "Static", 91, 193, 88, 8, kText},
    {-1, "Static", "MTU:", 5, 202, kAny, kAny, kText},
    {1029, "Static", "Static", 91, 202, 88, 8, kText},
    {-1, "Static", "In Octets:", 5, 211, kAny, kAny, kText},
    {1030, "Static", "Static", 91, 211, 88, 8, kText},
    {-1, "Static", "In Packets:", 5, 220, kAny, kAny, kText},
    {1031, "Static", "Static", 91, 220, 88, 8, kText},
    {-1, "Static", "In Packet Total:", 5, 229, kAny, kAny, kText},
    {1032, "Static", "Static", 91, 229, 88, 8, kText},
    {-1, "Static", "In Discards:", 5, 238, kAny, kAny, kText},
    {1033, "Static", "Static", 91, 238, 88, 8, kText},
    {-1, "Static", "In Errors:", 5, 247, kAny, kAny, kText},
    {1034, "Static", "Static", 91, 247, 88, 8, kText},
    {-1, "Static", "Out Octets", 5, 256, kAny, kAny, kText},
    {1035, "Static", "Static", 91, 256, 88, 8, kText},
    {-1, "Static", "Out Packets:", 5, 265, kAny, kAny, kText},
    {1036, "Static", "Static", 91, 265, 88, 8, kText},
    {-1, "Static", "Out Packet Total:", 5, 274, kAny, kAny, kText},
    {1037, "Static", "Static", 91, 274, 88, 8, kText},
    {-1, "Static", "Out Discards:", 5, 283, kAny, kAny, kText},
    {1038, "Static", "Static", 91, 283, 88, 8, kText},
    {-1, "Static", "Out Errors:", 5, 292, kAny, kAny, kText},
    {1039, "Static", "Static", 91, 292, 88, 8, kText},
    {1041, "Button", "&Reset", 205, 54, 50, 14, kPushButton},
};

// The value fields have null text, which leaves the template's placeholder open; their ids alone
// identify them. kVisible leaves the alignment open, while the labels must be left-aligned.
const Control k134[] = {
    {-1, "Static", "Status:", kAny, kAny, kAny, kAny, kText},
    {1002, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "Activation State :", kAny, kAny, kAny, kAny, kText},
    {1003, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
};
// Link 1 has the higher ids, 1010 and 1011, and Link 2 has 1008 and 1009. The labels of both pages
// are the same, so the ids and the dialog captions are what tells the pages apart.
const Control k135[] = {
    {-1, "Static", "Layer 2 State:", kAny, kAny, kAny, kAny, kText},
    {1010, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "Layer 3 State:", kAny, kAny, kAny, kAny, kText},
    {1011, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
};
const Control k136[] = {
    {-1, "Static", "Layer 2 State:", kAny, kAny, kAny, kAny, kText},
    {1008, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "Layer 3 State:", kAny, kAny, kAny, kAny, kText},
    {1009, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
};

// "Telephone:" and "SPID:" each appear twice with no place to separate them. Each row claims one
// control, so both copies must exist, but which one belongs to which link is not checked. The
// spaces around the group box titles are part of the compared text.
const Control k138[] = {
    {-1, "Static", "Switch Type:", kAny, kAny, kAny, kAny, kText},
    {1000, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
    {-1, "Button", " Link1 ISDN Configuration ", kAny, kAny, kAny, kAny, kGroupBox},
    {-1, "Static", "Telephone:", kAny, kAny, kAny, kAny, kText},
    {1002, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "SPID:", kAny, kAny, kAny, kAny, kText},
    {1003, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
    {-1, "Button", " Link 2 ISDN Configuration ", kAny, kAny, kAny, kAny, kGroupBox},
    {-1, "Static", "Telephone:", kAny, kAny, kAny, kAny, kText},
    {1004, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "SPID:", kAny, kAny, kAny, kAny, kText},
    {1005, "Static", nullptr, kAny, kAny, kAny, kAny, kVisible},
};

// The version texts are those stored in the template, so changing them there means changing them
// here. The firmware pair must be present but without WS_VISIBLE; showing it in the template fails
// the test.
const Control k174[] = {
    {-1, "Button", " Halvex Corvanta BRI Device Components", kAny, kAny, kAny, kAny, kGroupBox},
    {-1, "Static", "Product Version:", kAny, kAny, kAny, kAny, kText},
    {1012, "Static", "3.0.0.0", kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "Software Revision:", kAny, kAny, kAny, kAny, kText},
    {1210, "Static", "1.0.0.5", kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "HalvexCBri Driver Version:", kAny, kAny, kAny, kAny, kText},
    {1207, "Static", "Driver version", kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "ZavudeRez Driver Version:", kAny, kAny, kAny, kAny, kText},
    {1206, "Static", "Driver version", kAny, kAny, kAny, kAny, kVisible},
    {-1, "Static", "Firmware :", kAny, kAny, kAny, kAny, kHidden},
    {1205, "Static", "Firmware version", kAny, kAny, kAny, kAny, kHidden},
};

// kCheckBox masks with 0xE and so ignores the lowest bit: BS_CHECKBOX (2) and BS_AUTOCHECKBOX (3)
// both give 2 and pass, while BS_DEFPUSHBUTTON (1) gives 0 and fails.
const Control k175[] = {
    {-1, "Static", "Select the trace messages to log :", kAny, kAny, kAny, kAny, kText},
    {1046, "Button", "ASCII Trace Messages", kAny, kAny, kAny, kAny, kCheckBox},
    {1045, "Button", "D-Channel Trace Messages", kAny, kAny, kAny, kAny, kCheckBox},
    {1047, "Button", "Layer 1 Event Messages", kAny, kAny, kAny, kAny, kCheckBox},
};

// The "&" of a control's text is compared as it stands; only the names of pop-up menus have it
// removed.
const Control k106[] = {
    {-1, "Static", "Select this check box if you want the list to scroll to the item last added to the list.",
     kAny, kAny, kAny, kAny, kText},
    {1044, "Button", "&Always keep added item visible", kAny, kAny, kAny, kAny, kCheckBox},
};

// The rows listed here are still required, although the dialog is marked incomplete in kDialogs.
const Control k100[] = {
    {-1, "Static", "#141", kAny, kAny, kAny, kAny, kPicture},
    {-1, "Static", "Lumaro", kAny, kAny, kAny, kAny, kVisible},
    {1, "Button", "OK", kAny, kAny, kAny, kAny, kVisible},
};

// Joining Has and Lacks puts LBS_SORT in the mask but not in the value: under mask 0xA00003 the
// style must give 0xA00001. A list box with LBS_STANDARD, which includes LBS_SORT, would fail.
const Control k140[] = {
    {1, "Button", "OK", kAny, kAny, kAny, kAny, kVisible},
    {2, "Button", "Cancel", kAny, kAny, kAny, kAny, kVisible},
    {1002, "ListBox", nullptr, kAny, kAny, kAny, kAny,
     Has(LBS_NOTIFY | WS_BORDER | WS_VSCROLL) | Lacks(LBS_SORT)},
};

// Fills two neighbouring fields of Dialog, controls and count. The argument must be the array
// itself, because a pointer would make the sizeof division give a wrong count.
#define CONTROLS(table) table, EXPECTED_COUNT(table)
// No row names a font, so none is checked. The order of rows is free, as the test sorts the ids.
const Dialog kDialogs[] = {
    {137, nullptr, 267, 312, Has(WS_CHILD), CONTROLS(k137), true},
    {134, "Line", kAny, kAny, kNoRule, CONTROLS(k134), true},
    {135, "Link 1", kAny, kAny, kNoRule, CONTROLS(k135), true},
    {136, "Link 2", kAny, kAny, kNoRule, CONTROLS(k136), true},
    {138, "Configuration Info", kAny, kAny, kNoRule, CONTROLS(k138), true},
    {174, "Product Info", kAny, kAny, kNoRule, CONTROLS(k174), true},
    {175, "Trace Messages", kAny, kAny, kNoRule, CONTROLS(k175), true},
    {106, "Trace View", kAny, kAny, kNoRule, CONTROLS(k106), true},
    {100, "About Lumaro", kAny, kAny, kNoRule, CONTROLS(k100), false},  // one further line of text
    {140, "Select an Adapter", kAny, kAny, kNoRule, CONTROLS(k140), true},
};

// File, View and Help of the frame without a document.
const MenuItem k128[] = {
    {0, "File", 0},
    {1, "&Open Adapter...\tCtrl+O", 57601},
    {1, "", -1},
    {1, "Open Log File...", 32791},
    {1, "", -1},
    {1, "E&xit", 57665},
    {0, "View", 0},
    {1, "&Toolbar", 59392},
    {1, "&Status Bar", 59393},
    {0, "Help", 0},
    {1, "&About Lumaro...", 57664},
};

// Expands to six menu rows. The last has no comma after it, so the place of use supplies one, and
// a row added here lengthens both menus that use the macro.
#define EDIT_MENU                                                                         \
    {0, "Edit", 0}, {1, "&Undo\tCtrl+Z", 57643}, {1, "", -1}, {1, "Cu&t\tCtrl+X", 57635}, \
        {1, "&Copy\tCtrl+C", 57634}, {                                                    \
        1, "&Paste\tCtrl+V", 57637                                                        \
    }
// Expands to five rows, again without a closing comma.
#define WINDOW_MENU                                                                             \
    {0, "Window", 0}, {1, "&New Window", 57648}, {1, "&Cascade", 57650}, {1, "&Tile", 57651}, { \
        1, "&Arrange Icons", 57649                                                              \
    }

// Rows must follow the resource's order exactly, separators included, since the test compares by
// index. The space at the end of "&Close " counts. Command 57601 reads "Open Device" here but
// "Open Adapter" in the other two menus.
const MenuItem k129[] = {
    {0, "File", 0},
    {1, "&Open Device...\tCtrl+O", 57601},
    {1, "", -1},
    {1, "Open &Log File...", 32790},
    {1, "&Close ", 57602},
    {1, "", -1},
    {1, "Save &Diagnostics", 32795},
    {1, "", -1},
    {1, "E&xit", 57665},
    EDIT_MENU,
    {0, "View", 0},
    {1, "&Toolbar", 59392},
    {1, "&Status Bar", 59393},
    {1, "", -1},
    {1, "&Card Status", 32789},
    {1, "C&ard Statistics", 32793},
    {1, "&Information", 32794},
    {1, "", -1},
    {1, "&Options...", 32797},
    {0, "Trace", 0},
    {1, "Star&t", 32771},
    {1, "Sto&p", 32772},
    WINDOW_MENU,
    {0, "Help", 0},
    {1, "&About Lumaro...", 57664},
};

// Named apart because k134 is already the control table of dialog 134; menus and dialogs number
// their resources independently. Its log file command is 32790 as in menu 129, whereas menu 128
// uses 32791.
const MenuItem k134Menu[] = {
    {0, "File", 0},
    {1, "&Open Adapter...\tCtrl+O", 57601},
    {1, "", -1},
    {1, "Open &Log File...", 32790},
    {1, "&Close ", 57602},
    {1, "", -1},
    {1, "E&xit", 57665},
    EDIT_MENU,
    {0, "View", 0},
    {1, "&Toolbar", 59392},
    {1, "&Status Bar", 59393},
    WINDOW_MENU,
    {0, "Help", 0},
    {1, "&About Lumaro...", 57664},
};

// Keep the ids ascending: the menu test compares this order directly with the ids read from the
// program.
const Menu kMenus[] = {
    {128, k128, EXPECTED_COUNT(k128)},
    {129, k129, EXPECTED_COUNT(k129)},
    {134, k134Menu, EXPECTED_COUNT(k134Menu)},
};

// Letters are in upper case because a virtual-key code equals the capital's character code: 'O' is
// 79, while 'o' (111) would be VK_DIVIDE. Several commands have two keys, such as 57643 on Ctrl+Z
// and Alt+Backspace, and each needs its own row.
const Accelerator kAccelerators[] = {
    {FCONTROL, 'N', 57600}, {FCONTROL, 'O', 57601},       {FCONTROL, 'S', 57603}, {FCONTROL, 'P', 57607},
    {FCONTROL, 'Z', 57643}, {FALT, VK_BACK, 57643},       {FCONTROL, 'X', 57635}, {FSHIFT, VK_DELETE, 57635},
    {FCONTROL, 'C', 57634}, {FCONTROL, VK_INSERT, 57634}, {FCONTROL, 'V', 57637}, {FSHIFT, VK_INSERT, 57637},
    {0, VK_F6, 57680},      {FSHIFT, VK_F6, 57681},
};

// The texts are compared character for character, so line breaks, doubled spaces and a space at
// the end, as in 124, all count. Neighbouring literals, as in 131 and 144, join into one string
// without anything between them, so the space at a seam must be inside the quotes.
const String kStrings[] = {
    {124, "The file "},
    {125, "\ncould not be opened."},
    {126, "Registry Information\n"},
    {127, "\nCard Information\n"},
    {128, "Halvex Corvanta BRI Diagnostics Utility"},
    {129, "\nLumaro\nLumaro\n\n.log\nLumaro.Devicet\nLumaro Device"},
    {130, "You have not saved the trace log file.\n Would you like to save it?"},
    {131,
     "The device is not responding.\nThere is potential for loss of signal.\nPlease check the "
     "configuration."},
    {132, "The data will not be updated auotmatically."},
    {133, "Halvex Corvanta BRI Device"},
    {134, "\nLog\nLog\n\n.log\nLog.Document\nLog Document"},
    {135, "This file is not a valid log file."},
    {137, "Could not register with the driver."},
    {141, "Warning"},
    {142, "The file is currently in use.  \nPlease stop trace before saving the file."},
    {143, "Cannot open communication with the driver."},
    {144,
     "Trace must be stopped and restarted before the new settings are activated.\nDo you want to "
     "reinitialize "
     "trace now?"},
    {145, "Information"},
    {32775, "CORVANTA"},
};

}  // namespace

// The fields are filled by position, each table followed by its count. The 128 is the accelerator
// table's id; it can equal a menu's id because each resource type has its own numbering.
const Program kViewer = {
    "Lumaro.exe", kDialogs,      EXPECTED_COUNT(kDialogs),      kMenus,   EXPECTED_COUNT(kMenus),
    128,          kAccelerators, EXPECTED_COUNT(kAccelerators), kStrings, EXPECTED_COUNT(kStrings),
};

}  // namespace expected
