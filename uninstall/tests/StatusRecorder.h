// Records every state of the uninstaller's status line and progress bar as the user could see
// it, through uninstall_status_hook.dll on the dialog's thread. Made before the program starts
// (the program inherits the recorder's name); the reports arrive while the test pumps messages.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace uninstall_test {

struct Shown {
    std::string text;
    int position;
    bool operator==(const Shown& other) const { return text == other.text && position == other.position; }
};

class StatusRecorder {
public:
    StatusRecorder();
    ~StatusRecorder();
    StatusRecorder(const StatusRecorder&) = delete;
    StatusRecorder& operator=(const StatusRecorder&) = delete;

    // Sets the hook on the thread of the program's dialog.
    bool Watch(HWND dialog);
    const std::vector<Shown>& Seen() const { return m_seen; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    HMODULE m_library = nullptr;
    HHOOK m_hook = nullptr;
    std::vector<Shown> m_seen;
};

}  // namespace uninstall_test
