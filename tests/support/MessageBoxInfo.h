// What a message box showed, read from its window: shared by the in-process responder and the
// hook library that watches message boxes of programs started by a test.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace support {

struct MessageBoxSeen {
    std::string caption;
    std::string text;
    UINT icon = 0;             // MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK or 0
    std::vector<int> buttons;  // the command ids of the buttons shown (IDOK, IDYES ...)
};

// TRUE when the window is a message box: dialog class "#32770" with its text in static 0xFFFF.
bool IsMessageBox(HWND window);

// Reads caption, text, icon and buttons of a message box. Must run in the box's own process,
// where the system icons compare by handle.
MessageBoxSeen ReadMessageBox(HWND box);

// Presses a button of the box as a click would.
void PressMessageBoxButton(HWND box, int buttonId);

// Flat form of a MessageBoxSeen for WM_COPYDATA between processes.
std::vector<char> PackMessageBox(const MessageBoxSeen& seen);
bool UnpackMessageBox(const void* data, size_t size, MessageBoxSeen& seen);

// Name of the environment variable that tells a started program's hook library which window
// of the test answers its message boxes.
constexpr const char* kResponderVariable = "LUMARO_TEST_RESPONDER";

}  // namespace support
