// What the tests ask the test host of Solwen (SolwenEntryHost.cpp) about its windows.
#pragma once
#include <windows.h>

namespace wizard_test {

// Posted to the setup dialog: which of these status pictures does its control 1179 show?
constexpr char kAskPictureMessage[] = "SolwenTestAskPicture";
constexpr UINT kStatusPictureIds[] = {143, 144, 145, 175};

}  // namespace wizard_test
