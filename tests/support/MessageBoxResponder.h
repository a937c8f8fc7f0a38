// Answers the message boxes that appear while a test runs, the way a user would, and records what
// they showed. Boxes of the test's own thread are caught by a CBT hook on activation; boxes of
// programs the test starts are reported by the hook library lumaro_msgbox_hook.dll, which the
// responder installs system-wide and which finds the responder through the environment.
//
//   MessageBoxResponder boxes;
//   boxes.Answer(IDYES);                 // the next box is answered with Yes
//   ... code that shows a box ...
//   ASSERT_EQ(boxes.Seen().size(), 1u);  // caption, text, icon and buttons as shown
//
// A box that nobody scripted fails the test and is closed with its Cancel, No or OK button.
// Scripted answers left over at the end fail the test as well.
#pragma once
#include "MessageBoxInfo.h"

#include <deque>

namespace support {

class MessageBoxResponder {
public:
    MessageBoxResponder();
    ~MessageBoxResponder();
    MessageBoxResponder(const MessageBoxResponder&) = delete;
    MessageBoxResponder& operator=(const MessageBoxResponder&) = delete;

    // The next box is answered with this button.
    void Answer(int buttonId);
    const std::vector<MessageBoxSeen>& Seen() const { return m_seen; }
    size_t Pending() const { return m_answers.size(); }

    // Also answers the boxes of programs started from now on (they inherit the environment).
    // The test must pump messages while they run (see ProgramRun::WaitForExit). The hook is
    // system-wide: use it in tests that run on a machine of their own (MACHINE).
    bool WatchChildren();

private:
    int Respond(const MessageBoxSeen& seen);
    static LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::deque<int> m_answers;
    std::vector<MessageBoxSeen> m_seen;
    std::vector<HWND> m_answered;
    HHOOK m_threadHook = nullptr;
    HHOOK m_globalHook = nullptr;
    HMODULE m_hookLibrary = nullptr;
    HWND m_window = nullptr;
};

}  // namespace support
