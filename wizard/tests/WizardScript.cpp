/*
 * Lets a test operate a modal wizard that blocks its own thread. The wizard's message loop
 * dispatches the timer to OnTick, and Tick looks the sheet up afresh and passes it with its
 * current page to the next step. The script must exist, on the same thread, before the wizard
 * opens.
 */
#include "WizardScript.h"

#include <commctrl.h>

namespace wizard_test {

namespace {
WizardScript* g_running = nullptr;  // one script at a time: the timer has no room for a pointer
constexpr UINT kTickMs = 30;

BOOL CALLBACK FindSheet(HWND window, LPARAM found) {
    // A window that is no property sheet normally answers 0. A sheet disabled by a message box is
    // passed over, so the script waits until the box closes.
    if (IsWindowVisible(window) && IsWindowEnabled(window) && SendMessageA(window, PSM_GETCURRENTPAGEHWND, 0, 0)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

WizardScript::WizardScript(std::vector<Step> steps, DWORD timeLimitMs)
    : m_steps(std::move(steps)), m_deadline(GetTickCount() + timeLimitMs) {
    g_running = this;
    // Without a window the id passed in is ignored; KillTimer needs the one returned here.
    m_timer = SetTimer(nullptr, 0, kTickMs, OnTick);
}

WizardScript::~WizardScript() {
    KillTimer(nullptr, m_timer);
    g_running = nullptr;
}

void CALLBACK WizardScript::OnTick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_running) g_running->Tick();
}

HWND WizardScript::FindWizard() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindSheet, reinterpret_cast<LPARAM>(&found));
    return found;
}

void WizardScript::Tick() {
    // A step that pumps messages itself sees no further ticks until it is done.
    if (m_busy) return;
    HWND sheet = FindWizard();
    if (!sheet) return;
    m_sawWizard = true;
    // The signed difference survives the wrap of the tick count: deadline 0x10 and now 0xFFFFFFF0
    // give -32, still in time.
    if (m_next < m_steps.size() && static_cast<LONG>(GetTickCount() - m_deadline) < 0) {
        auto page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        m_busy = true;
        m_steps[m_next++](sheet, page);
        m_busy = false;
        return;
    }
    m_cancelled = true;
    Press(sheet, PSBTN_CANCEL);
}

void WizardScript::Type(HWND page, int id, const char* text) { SetDlgItemTextA(page, id, text); }

void WizardScript::Click(HWND page, int id) {
    HWND button = GetDlgItem(page, id);
    SendMessageA(button, BM_CLICK, 0, 0);
}

void WizardScript::SelectListItem(HWND page, int id, const char* text) {
    HWND list = GetDlgItem(page, id);
    if (*text)
        SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    else
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    // A list box sends its parent no notification for a selection set by message, so the page is
    // told here.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void WizardScript::Press(HWND sheet, int button) { SendMessageA(sheet, PSM_PRESSBUTTON, button, 0); }

bool WizardScript::IsButtonEnabled(HWND sheet, int id) {
    HWND button = GetDlgItem(sheet, id);
    return button && IsWindowVisible(button) && IsWindowEnabled(button);
}

}  // namespace wizard_test
