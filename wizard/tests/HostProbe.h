// What the tests ask the test host of Solwen (SolwenEntryHost.cpp) about its windows.
#pragma once
#include <windows.h>

namespace wizard_test {

// Posted to the setup dialog: which of these status pictures does its control 1179 show?
constexpr char kAskPictureMessage[] = "SolwenTestAskPicture";
constexpr UINT kStatusPictureIds[] = {143, 144, 145, 175};

// Posted to the setup dialog: hold (wParam bit 0) Shift and (bit 1) Ctrl down in the program's
// key state from now on, as the keys that a test posts next are read with them.
constexpr char kHoldKeysMessage[] = "SolwenTestHoldKeys";
constexpr WPARAM kHoldShift = 1;
constexpr WPARAM kHoldCtrl = 2;

}  // namespace wizard_test
