// Windows Help as the program reaches it: a window of the help program's class that records
// every request handed to it (WM_COPYDATA with the help request record), so that tests see which
// file and topic the program asked for without a help program on the machine.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace wizard_test {

struct HelpRequest {
    HWND from;         // the window the request was made for
    UINT command;      // HELP_CONTEXT, HELP_QUIT, ...
    ULONG_PTR data;    // the topic of HELP_CONTEXT
    std::string file;  // the help file
};

class HelpRecorder {
public:
    HelpRecorder();
    ~HelpRecorder();
    bool Exists() const { return m_window != nullptr; }

    // The requests made for this window (other programs of the machine may ask for help, too).
    std::vector<HelpRequest> From(HWND window) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    std::vector<HelpRequest> m_requests;
};

}  // namespace wizard_test
