/*
 * Catches message boxes on activation and answers them from a queue of scripted buttons. Two paths
 * meet in Respond: the thread hook reads a box of this thread directly, while the hidden window
 * receives packed reports from the hook library in other processes. Both find the object through a
 * thread-local pointer, so the hidden window is served by the thread that built the responder.
 * That thread has to dispatch messages for reports to arrive.
 */
#include "MessageBoxResponder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace support {

namespace {
// One responder per thread at a time: the thread hook has no other way to find its object.
thread_local MessageBoxResponder* t_responder = nullptr;
const char kWindowClass[] = "LumaroTestResponder";

// Picks the most declining button present: a Yes/No box gets IDNO, Abort/Retry/Ignore gets
// IDABORT. Without any of the four the first button is taken.
int FallbackButton(const MessageBoxSeen& seen) {
    for (int id : {IDCANCEL, IDNO, IDOK, IDABORT})
        if (std::find(seen.buttons.begin(), seen.buttons.end(), id) != seen.buttons.end()) return id;
    return seen.buttons.empty() ? IDCANCEL : seen.buttons.front();
}
}  // namespace

MessageBoxResponder::MessageBoxResponder() {
    EXPECT_EQ(t_responder, nullptr) << "one MessageBoxResponder per thread";
    t_responder = this;
    m_threadHook = SetWindowsHookExA(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
    EXPECT_NE(m_threadHook, nullptr);
}

MessageBoxResponder::~MessageBoxResponder() {
    // The system-wide hook goes before the library that holds its procedure is released.
    if (m_globalHook) UnhookWindowsHookEx(m_globalHook);
    if (m_hookLibrary) FreeLibrary(m_hookLibrary);
    if (m_window) {
        // Cleared so that programs started later do not inherit the handle of a destroyed window.
        SetEnvironmentVariableA(kResponderVariable, nullptr);
        DestroyWindow(m_window);
    }
    if (m_threadHook) UnhookWindowsHookEx(m_threadHook);
    t_responder = nullptr;
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted message box answers unused";
}

void MessageBoxResponder::Answer(int buttonId) { m_answers.push_back(buttonId); }

int MessageBoxResponder::Respond(const MessageBoxSeen& seen) {
    // Recorded before the queue is checked, so an unexpected box shows up in Seen() too.
    m_seen.push_back(seen);
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected message box \"" << seen.caption << "\": \"" << seen.text << "\"";
        return FallbackButton(seen);
    }
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

LRESULT CALLBACK MessageBoxResponder::CbtHook(int code, WPARAM wParam, LPARAM lParam) {
    MessageBoxResponder* self = t_responder;
    HWND window = reinterpret_cast<HWND>(wParam);
    // Activation comes again after a box closes (with no window) and when a box is re-activated.
    if (code == HCBT_ACTIVATE && self && IsMessageBox(window) &&
        GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
        std::find(self->m_answered.begin(), self->m_answered.end(), window) == self->m_answered.end()) {
        // Noted before answering, so another activation of the same box cannot use up a second
        // scripted answer.
        self->m_answered.push_back(window);
        PressMessageBoxButton(window, self->Respond(ReadMessageBox(window)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MessageBoxResponder::WindowProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    if (message == WM_COPYDATA && t_responder) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        MessageBoxSeen seen;
        // The returned button id travels back as the result of the sender's SendMessageTimeoutA,
        // and the hook library then presses it.
        if (UnpackMessageBox(data->lpData, data->cbData, seen)) return t_responder->Respond(seen);
        ADD_FAILURE() << "malformed message box report";
        return IDCANCEL;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool MessageBoxResponder::WatchChildren() {
    if (m_window) return true;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);  // fails harmlessly when already registered
    m_window = CreateWindowExA(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               wc.hInstance, nullptr);
    m_hookLibrary = LoadLibraryA("lumaro_msgbox_hook.dll");
    auto hook = m_hookLibrary ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(m_hookLibrary, "CbtHook")))
                              : nullptr;
    if (!m_window || !hook) {
        ADD_FAILURE() << "cannot watch message boxes of started programs";
        return false;
    }
    // Thread id 0 hooks the threads of the whole desktop, which requires the procedure to live in
    // a DLL that can be loaded into other processes.
    m_globalHook = SetWindowsHookExA(WH_CBT, hook, m_hookLibrary, 0);
    char value[32];
    // Written in decimal because the hook library parses it with base 10. A program copies the
    // environment when it starts, so one started earlier does not get this value.
    std::snprintf(value, sizeof value, "%lu", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(m_window)));
    SetEnvironmentVariableA(kResponderVariable, value);
    return m_globalHook != nullptr;
}

}  // namespace support
