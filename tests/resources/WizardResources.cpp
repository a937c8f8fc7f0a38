// Solwen.exe: the setup dialog, the wizard and setup pages, the device pages and the strings that
// the program shows or looks up.
#include "ExpectedResources.h"

#include <commctrl.h>

namespace expected {
namespace {

constexpr StyleRule kButton = Kind(0xE, 0);              // a push button, default or not
constexpr StyleRule kCheckBox = Kind(0xE, BS_CHECKBOX);  // plain or automatic
constexpr StyleRule kHiddenEdit = Has(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL) | kHidden;
constexpr StyleRule kPage = Has(WS_CHILD);
const char kForty[] = "                                        ";
const char kThirtyNine[] = "                                       ";
const char kOndoWizard[] = "Halvex Corvanta Ondo Series Wizard";
const char kOndoTmWizard[] = "Halvex Corvanta Ondo(tm) Series Wizard";

const Control k134[] = {
    {1008, WC_TREEVIEWA, nullptr, 1, 4, 81, 190,
     Has(TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP | WS_BORDER | WS_TABSTOP)},
    {1, "Button", "&OK", 1, 203, 44, 14, kButton},
    {2, "Button", "&Cancel", 54, 203, 44, 14, kButton},
    {1191, "Button", "&Apply now", 124, 203, 44, 14, kButton},
    {1193, "Button", "&Update", 124, 203, 44, 14, kButton},
    {1198, "Static", "Line Status", 193, 205, 39, 8, kText},
    {1179, "Static", "#175", 237, 201, 21, 20, kPicture},
    {1138, "Button", "&Windows NT diagnostics", 281, 203, 87, 14, kButton},
    {57670, "Button", "&Help", 373, 203, 44, 14, kButton},
};

const Control k107[] = {
    {-1, "Static", "What is your ISDN provider", 15, 110, 93, 8, kText},
    {-1, "Static", "switch type?", 15, 120, 40, 8, kText},
    {1164, "ListBox", nullptr, 109, 110, 173, 54, Has(LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER)},
    {1231, "Button", "Display All Available Switch Types", 109, 93, 126, 10, kAutoCheck},
    {1215, "Static", "#178", 0, 0, 249, 45, kPicture},
    {1181, "Static", nullptr, 245, 0, 80, 75, kPlaceholder},
};

const Control k106[] = {
    {-1, "Static", "Please enter your ISDN phone numbers for:", 0, 87, 190, 8, kText},
    {-1, "Button", "Logical Terminal #1", 7, 102, 147, 67, kGroupBox},
    {-1, "Static", "&Telephone:", 16, 120, 37, 8, kText},
    {1220, "Edit", nullptr, 59, 119, 87, 14, kHiddenEdit},
    {1166, "Edit", nullptr, 59, 119, 17, 14, kScrollingEdit},
    {1218, "Static", "_", 80, 119, 8, 8, kText},
    {1167, "Edit", nullptr, 90, 119, 17, 14, kScrollingEdit},
    {1219, "Static", "_", 112, 119, 8, 8, kText},
    {1168, "Edit", nullptr, 123, 119, 23, 14, kScrollingEdit},
    {1186, "Static", "&SPID:", 16, 146, 20, 8, kText},
    {1222, "Static", "&Sub-Address:", 16, 146, 43, 8, kText},
    {1172, "Edit", nullptr, 59, 143, 87, 14, kScrollingEdit},
    {1184, "Button", kForty, 172, 102, 145, 67, kGroupBox},
    {1010, "Button", "&Logical Terminal #2", 183, 101, 77, 10, kAutoCheck | Has(WS_GROUP)},
    {1175, "Static", "T&elephone:", 181, 121, 37, 8, kText},
    {1169, "Edit", nullptr, 224, 121, 17, 14, kScrollingEdit},
    {1189, "Static", "_", 245, 121, 8, 8, kText},
    {1170, "Edit", nullptr, 255, 121, 17, 14, kScrollingEdit},
    {1190, "Static", "_", 277, 121, 8, 8, kText},
    {1171, "Edit", nullptr, 288, 121, 23, 14, kScrollingEdit},
    {1221, "Edit", nullptr, 224, 121, 87, 14, kHiddenEdit},
    {1176, "Static", "S&PID:", 181, 148, 20, 8, kText},
    {1223, "Static", "S&ub-Address:", 181, 148, 43, 8, kText},
    {1173, "Edit", nullptr, 224, 145, 87, 14, kScrollingEdit},
    {1215, "Static", "#136", 0, 0, 238, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
};

const Control k138[] = {
    {-1, "Static", "ISDN Provider Switch Type:", 3, 85, 89, 8, kText},
    {1008, "ComboBox", nullptr, 101, 82, 151, 101, Kind(0x3, CBS_DROPDOWNLIST) | Has(CBS_SORT)},
    {1231, "Button", "Display All Available Switch Types", 101, 67, 126, 10, kAutoCheck},
    {1183, "Button", " Logical Terminal #1", 6, 112, 151, 60, kGroupBox},
    {1185, "Static", "&Telephone:", 16, 131, 50, 8, kText},
    {1001, "Edit", nullptr, 63, 131, 17, 13, kEdit},
    {1187, "Static", "_", 85, 130, 8, 8, kText},
    {1002, "Edit", nullptr, 94, 131, 17, 13, kEdit},
    {1188, "Static", "_", 115, 130, 8, 8, kText},
    {1003, "Edit", nullptr, 125, 131, 23, 13, kEdit},
    {1220, "Edit", nullptr, 63, 131, 87, 13, kScrollingEdit},
    {1186, "Static", "&SPID:", 16, 152, 28, 8, kText},
    {1222, "Static", "&Sub-Address:", 16, 152, 43, 8, kText},
    {1007, "Edit", nullptr, 63, 150, 87, 13, kScrollingEdit},
    {1184, "Button", kThirtyNine, 172, 111, 147, 60, kGroupBox},
    {1010, "Button", "&Logical Terminal #2", 180, 111, 78, 10, kAutoCheck | Has(WS_GROUP)},
    {1175, "Static", "T&elephone:", 178, 130, 48, 8, kText},
    {1004, "Edit", nullptr, 226, 130, 17, 13, kEdit},
    {1189, "Static", "_", 248, 129, 8, 8, kText},
    {1005, "Edit", nullptr, 258, 130, 17, 13, kEdit},
    {1190, "Static", "_", 280, 129, 8, 8, kText},
    {1006, "Edit", nullptr, 289, 130, 23, 13, kEdit},
    {1221, "Edit", nullptr, 226, 130, 87, 13, kScrollingEdit},
    {1176, "Static", "S&PID:", 178, 150, 28, 8, kText},
    {1223, "Static", "S&ub-Address:", 178, 150, 43, 8, kText},
    {1009, "Edit", nullptr, 226, 149, 87, 13, kScrollingEdit},
    {1215, "Static", "#136", 0, 0, 238, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
};

// The PC Card's Configure page: 138's controls moved below the location row.
const Control k177[] = {
    {-1, "Static", "&I am dialing from:", 3, 75, 54, 8, kText},
    {1012, "ComboBox", nullptr, 59, 74, 87, 98, Kind(0x3, CBS_DROPDOWNLIST) | Has(CBS_SORT | WS_VSCROLL)},
    {1013, "Button", "&New...", 151, 73, 42, 14, kPushButton},
    {1014, "Button", "&Remove", 198, 73, 42, 14, kPushButton},
    {-1, "Static", "ISDN Provider Switch Type:", 3, 97, 48, 16, kText},
    {1008, "ComboBox", nullptr, 59, 98, 181, 73, Kind(0x3, CBS_DROPDOWNLIST) | Has(CBS_SORT)},
    {1231, "Button", "Display All Available Switch Types", 3, 55, 172, 10, kCheckBox | kHidden},
    {1183, "Button", " Logical Terminal #1", 3, 122, 156, 50, kGroupBox},
    {1184, "Button", kThirtyNine, 168, 122, 156, 50, kGroupBox | Has(WS_DISABLED)},
    {1010, "Button", "&Logical Terminal #2", 175, 121, 78, 10, kCheckBox},
    {1185, "Static", "&Telephone:", 13, 138, 50, 8, kText},
    {1001, "Edit", nullptr, 65, 136, 17, 13, kEdit},
    {1187, "Static", "_", 87, 135, 8, 8, kText},
    {1002, "Edit", nullptr, 96, 136, 17, 13, kEdit},
    {1188, "Static", "_", 117, 135, 8, 8, kText},
    {1003, "Edit", nullptr, 129, 136, 23, 13, kEdit},
    {1186, "Static", "&SPID:", 13, 156, 28, 8, kText},
    {1222, "Static", "&Sub-Address:", 13, 156, 43, 8, kText},
    {1007, "Edit", nullptr, 65, 154, 87, 13, kScrollingEdit},
    {1220, "Edit", nullptr, 65, 136, 87, 13, kScrollingEdit},
    {1175, "Static", "T&elephone:", 176, 138, 48, 8, kText},
    {1004, "Edit", nullptr, 227, 135, 17, 13, kEdit},
    {1189, "Static", "_", 249, 134, 8, 8, kText},
    {1005, "Edit", nullptr, 258, 135, 17, 13, kEdit},
    {1190, "Static", "_", 280, 134, 8, 8, kText},
    {1006, "Edit", nullptr, 291, 135, 23, 13, kEdit},
    {1176, "Static", "S&PID:", 176, 155, 28, 8, kText},
    {1223, "Static", "S&ub-Address:", 176, 155, 43, 8, kText},
    {1009, "Edit", nullptr, 227, 154, 87, 13, kScrollingEdit},
    {1221, "Edit", nullptr, 227, 135, 87, 13, kScrollingEdit},
    {1215, "Static", "#178", 0, 0, 242, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
};

const Control k135[] = {
    {-1, "Static", "Enter the name of a profile associated with the location you are dialing from.", 15, 85,
     210, 20, kText},
    {-1, "Static", "&I am dialing from :", 27, 108, 60, 8, kText},
    {1226, "Edit", nullptr, 93, 105, 137, 14, kScrollingEdit},
    {-1, "Static", "Common examples: Home, Office, Seattle Office, etc...", 15, 126, 194, 8, kText},
    {1215, "Static", "#136", 0, 0, 238, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
};

const Control k133[] = {
    {-1, "Button", "Apply the results to:", 7, 106, 171, 46, kGroupBox},
    {1229, "Static",
     "The information that you have entered for profile <Profile/Location Name> will now be saved, and "
     "optionally "
     "applied to your Halvex Corvanta Ondo(tm) Series Card.",
     9, 70, 214, 23, kText},
    {1230, "Button", "The Halvex &Corvanta Ondo(tm) Series PC Card.", 18, 123, 149, 17,
     kAutoCheck | Has(WS_TABSTOP)},
    {1215, "Static", "#136", 0, 0, 238, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
};

constexpr StyleRule kRule = kVisible;  // a static frame one unit high
const Control k175[] = {
    {1215, "Static", "#178", 0, 0, 242, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
    {1179, "Static", "#171", 0, 93, 33, 33, kPicture},
    {-1, "Static", "Line", 45, 57, 14, 8, kText},
    {-1, "Static", "", 67, 61, 171, 1, kRule},
    {1198, "Static", "Status :", 45, 69, 69, 8, kText},
    {1208, "Static", "Layer 1 inactive", 118, 69, 120, 8, kText},
    {1206, "Static", "Activation State :", 45, 80, 69, 8, kText},
    {1209, "Static", "State unknown", 118, 80, 120, 8, kText},
    {-1, "Static", "Logical Terminal 1", 45, 96, 58, 8, kText},
    {-1, "Static", "", 110, 100, 129, 1, kRule},
    {1201, "Static", "Layer 2 State :", 45, 109, 57, 8, kText},
    {1202, "Static", "Link not configured", 117, 109, 120, 8, kText},
    {1199, "Static", "Layer 3 State :", 45, 120, 57, 8, kText},
    {1203, "Static", "Link not configured", 117, 120, 120, 8, kText},
    {-1, "Static", "Logical Terminal 2", 45, 137, 58, 8, kText},
    {-1, "Static", "", 110, 141, 129, 1, kRule},
    {1213, "Static", "Layer 2 State :", 45, 150, 57, 8, kText},
    {1214, "Static", "Link not configured", 117, 150, 120, 8, kText},
    {1212, "Static", "Layer 3 State :", 45, 161, 57, 8, kText},
    {1217, "Static", "Link not configured", 117, 161, 120, 8, kText},
};

const Control k174[] = {
    {1215, "Static", "#178", 0, 0, 242, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
    {-1, "Static", "Product Name:", 15, 75, 50, 8, kText},
    {1011, "Static", "Not available", 102, 75, 147, 8, kText},
    {-1, "Static", "Product Version:", 15, 93, 58, 8, kText},
    {1012, "Static", "Not available", 102, 93, 147, 8, kText},
    {-1, "Static", "Software Revision:", 15, 111, 60, 8, kText},
    {1210, "Static", "Not available", 102, 111, 96, 8, kText},
    // The two driver labels and row 1206 are wider and taller than the original's, so that the
    // whole label and a two-line Windows 95 text show in the Windows 95 fonts.
    {-1, "Static", "HalvexCBri Driver Version:", 15, 129, 86, 8, kText},
    {1207, "Static", "Not available", 102, 129, 96, 8, kText},
    {-1, "Static", "ZavudeRez Driver Version:", 15, 147, 86, 8, kText},
    {1206, "Static", "Not available", 102, 147, 218, 16, kText},
    {-1, "Static", "Firmware :", 15, 164, 59, 8, kText},
    {1205, "Static", "Not available", 102, 164, 201, 8, kText},
};

const Control k176[] = {
    {1215, "Static", nullptr, 0, 0, 238, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 79, 75, kPlaceholder},
    {-1, "Button", "  PCI Adapter properties are not configurable. ", 0, 80, 186, 88, kGroupBox},
    {-1, "Static", "Bus Type", 37, 98, 58, 8, kText},
    {-1, "Static", "PCI", 110, 98, 29, 8, kRightText},
    {-1, "Static", "Bus Number", 37, 112, 58, 8, kText},
    {1169, "Static", "Bus Number", 110, 112, 29, 8, kRightText},
    {-1, "Static", "Slot Number", 37, 126, 58, 8, kText},
    {1170, "Static", "Slot Number", 110, 126, 29, 8, kRightText},
    {-1, "Static", "Card ID", 37, 140, 58, 8, kText},
    {1171, "Static", "7", 110, 140, 29, 8, kRightText},
    {-1, "Static", "Vendor ID", 37, 154, 58, 8, kText},
    {1172, "Static", "8090", 110, 154, 29, 8, kRightText},
};

const Control k132[] = {
    {1215, "Static", nullptr, 0, 0, 253, 45, kPicture},
    {1181, "Static", nullptr, 244, 0, 80, 75, kPlaceholder},
    {-1, "Button", "  PCMCIA Device Properties ", 6, 94, 317, 73, kGroupBox},
    {-1, "Static", "Bus Type :", 14, 116, 58, 8, kText},
    {-1, "Static", "PCMCIA", 78, 116, 29, 8, kText},
    {-1, "Static", "Port :", 14, 132, 35, 8, kText},
    {1004, "Static", "Unavailable", 78, 132, 237, 8, kText},
    {-1, "Static", "Plug and Play ID :", 13, 148, 58, 8, kText},
    {1005, "Static", "Unavailable", 78, 148, 237, 8, kText},
};

#define CONTROLS(table) table, EXPECTED_COUNT(table)
const Dialog kDialogs[] = {
    {134, nullptr, 419, 226, Has(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME) | Lacks(WS_SYSMENU),
     CONTROLS(k134), true},
    {107, kOndoWizard, 325, 175, kPage, CONTROLS(k107), true},
    {106, kOndoWizard, 325, 178, kNoRule, CONTROLS(k106), true},
    {138, "Configure", 325, 175, kNoRule, CONTROLS(k138), true},
    {177, "Configure", 325, 180, kNoRule, CONTROLS(k177), true},
    {135, kOndoTmWizard, 325, 175, kNoRule, CONTROLS(k135), true},
    {133, kOndoTmWizard, 325, 175, kNoRule, CONTROLS(k133), true},
    {175, "Diagnostics", 325, 175, kNoRule, CONTROLS(k175), true},
    {174, "Product Info", 324, 202, kNoRule, CONTROLS(k174), true},
    {176, "Properties", 325, 175, kNoRule, CONTROLS(k176), true},
    {132, "Properties", 325, 175, kNoRule, CONTROLS(k132), true},
};

const String kStrings[] = {
    {2, "Communication cannot be established with the device (time out error)."},
    {104, "This field requires a numeric entry. "},
    {108, "The Corvanta Device has not been configured.\nDo you wish to CANCEL?"},
    {109,
     "Applying a new configuration while another program\nuses the  card  could cause a system "
     "failure.\n\nThe "
     "Apply Now button will be unavailable \nuntill the conflict is resolved.\n"},
    {111, "Cv-Pci-U.bin"},
    {119, "AT&T 5ESS Custom"},
    {120, "National ISDN-1 (NI-1)"},
    {122, "Northern Telecom (Nortel) DMS 100 Custom"},
    {123, "Euro ISDN (ETSI)"},
    {126,
     "This configuration may not be activated dynamically.\nThe machine must be rebooted before this "
     "configuration "
     "is activated.\n"},
    {127, "70431906.bin"},
    {129, "70431907.bin"},
    {130, "Communication with the driver has been lost."},
    {132, "German National"},
    {133, "French National"},
    {135, "Corvanta Ondo Series"},
    {139, "Zavuderez.vxd"},
    {141, "Your changes will not be saved.  \nDo you wish to cancel ?"},
    {142, "Create a new location profile"},
    {145, "Phone number is incomplete"},
    {146, "Please enter a valid SPID"},
    {147, "This switch type requires a valid phone number"},
    {148,
     "A call is active. The changes may not be applied to the device.  Would you like to activate these "
     "changes "
     "next time Windows is started ?"},
    {149, "You must restart Windows in order to activate the current configuration."},
    {150, "A connection may be active.  Do you want to continue ? "},
    {151, "Warning"},
    {152,
     "You have not applied the selected configuration to the device.\n\nIf you choose not to apply now, "
     "Windows "
     "must be restarted\nto activate the configuration.\n\nDo you wish to do so now ?"},
    {155, "Error"},
    {156, "Select ZavudeRez.vxd in the Explorer and select Properties / Version tab"},
    {159, "Please restart Windows to complete the installation."},
    {182, "The information that you have entered for \""},
    {183, "\" will now be saved, and optionally applied to your Halvex Corvanta Ondo(tm) PC Card."},
    {184, "CORVANTA - PCI 1 ST"},
    {185, "CORVANTA - PCI 1 U"},
    {186, "CORVANTA - ONDO ST"},
    {187, "CORVANTA - ONDO U"},
    {188, "CORVANTA"},
    {189, "Halvex Corvanta Ondo(tm) Series Wizard"},
    {190, "Halvex Corvanta PCI Adapter Setup"},
    {193, "Part No."},
    {194, "Cannot register with the driver."},
    {195, "Cannot open communication with the driver."},
};

}  // namespace

const Program kWizard = {
    "Solwen.exe",
    kDialogs,
    EXPECTED_COUNT(kDialogs),
    nullptr,
    0,
    0,
    nullptr,
    0,
    kStrings,
    EXPECTED_COUNT(kStrings),
};

}  // namespace expected
