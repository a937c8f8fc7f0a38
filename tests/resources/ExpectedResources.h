// What the three programs' resources must hold, written down from their design: one table per
// dialog template, menu, accelerator table and string table. A field set to kAny (or nullptr) is
// one that the design leaves open.
#pragma once
#include <windows.h>

#include <cstddef>

namespace expected {

const short kAny = -32768;

// Style bits that a window must show: (style & mask) == value.
struct StyleRule {
    DWORD mask;
    DWORD value;
    constexpr StyleRule operator|(StyleRule other) const { return {mask | other.mask, value | other.value}; }
};
constexpr StyleRule kNoRule = {0, 0};
constexpr StyleRule Has(DWORD bits) {
    return {bits, bits};
}
constexpr StyleRule Lacks(DWORD bits) {
    return {bits, 0};
}
constexpr StyleRule Kind(DWORD mask, DWORD kind) {
    return {mask, kind};
}

// The kinds of control the templates use.
constexpr StyleRule kVisible = Has(WS_VISIBLE);
constexpr StyleRule kHidden = Lacks(WS_VISIBLE);
constexpr StyleRule kPushButton = Kind(0xF, BS_PUSHBUTTON) | kVisible;
constexpr StyleRule kDefaultButton = Kind(0xF, BS_DEFPUSHBUTTON) | kVisible;
constexpr StyleRule kAutoCheck = Kind(0xF, BS_AUTOCHECKBOX);
constexpr StyleRule kGroupBox = Kind(0xF, BS_GROUPBOX) | kVisible;
constexpr StyleRule kText = Kind(SS_TYPEMASK, SS_LEFT) | kVisible;
constexpr StyleRule kRightText = Kind(SS_TYPEMASK, SS_RIGHT) | kVisible;
constexpr StyleRule kPicture = Kind(SS_TYPEMASK, SS_BITMAP) | kVisible;
constexpr StyleRule kIcon = Kind(SS_TYPEMASK, SS_ICON) | kVisible;
constexpr StyleRule kBlackFrame = Kind(SS_TYPEMASK, SS_BLACKFRAME) | kVisible;
constexpr StyleRule kPlaceholder = kHidden;
constexpr StyleRule kEdit = Has(WS_VISIBLE | WS_BORDER | WS_TABSTOP);
constexpr StyleRule kScrollingEdit = kEdit | Has(ES_AUTOHSCROLL);

struct Control {
    int id;            // -1: an unnamed control, found by its text and place
    const char* cls;   // nullptr: any
    const char* text;  // nullptr: not fixed; "#n" a picture or icon resource
    short x, y, cx, cy;
    StyleRule style;
};

struct Dialog {
    int id;
    const char* caption;  // nullptr: not fixed
    short cx, cy;
    StyleRule style;
    const Control* controls;
    size_t count;
    bool complete;               // the table names every control of the template
    const char* font = nullptr;  // nullptr: not fixed
    int pointSize = 0;
    DWORD exStyle = 0;  // extended style bits that must be set
};

struct MenuItem {
    int depth;
    const char* text;  // for a pop-up: its name without the mnemonic's "&"
    int id;            // 0: a pop-up; -1: a separator
};

struct Menu {
    int id;
    const MenuItem* items;
    size_t count;
};

struct Accelerator {
    BYTE modifiers;  // FSHIFT, FCONTROL, FALT; every key here is a virtual key
    WORD key;
    WORD command;
};

struct String {
    int id;
    const char* text;
};

struct Program {
    const char* file;
    const Dialog* dialogs;
    size_t dialogCount;
    const Menu* menus;
    size_t menuCount;
    int acceleratorTable;  // 0: none
    const Accelerator* accelerators;
    size_t acceleratorCount;
    const String* strings;
    size_t stringCount;
};

extern const Program kWizard;
extern const Program kViewer;
extern const Program kUninstaller;

}  // namespace expected

#define EXPECTED_COUNT(table) (sizeof(table) / sizeof((table)[0]))
