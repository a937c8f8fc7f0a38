// Drives a modal wizard (a property sheet in wizard mode) of the test's thread while the code
// under test runs it: a thread timer looks for the wizard and, once it is up, runs the script's
// next step on each tick, so that what a step pressed has been handled before the next one runs.
// A wizard that is still up when the script has run out, or after the time limit, is cancelled
// and the script counts as failed.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

namespace wizard_test {

class WizardScript {
public:
    // A step gets the wizard and its current page.
    using Step = std::function<void(HWND sheet, HWND page)>;

    explicit WizardScript(std::vector<Step> steps, DWORD timeLimitMs = 20000);
    ~WizardScript();
    WizardScript(const WizardScript&) = delete;
    WizardScript& operator=(const WizardScript&) = delete;

    // Every step ran and the wizard was gone by the end.
    bool Completed() const { return m_next == m_steps.size() && !m_cancelled; }

    // What a step does on the current page of the wizard.
    static void Type(HWND page, int id, const char* text);
    static void Click(HWND page, int id);
    static void SelectListItem(HWND page, int id, const char* text);  // "" clears the selection
    static void Press(HWND sheet, int button);                        // PSBTN_NEXT, PSBTN_FINISH ...
    static bool IsButtonEnabled(HWND sheet, int id);                  // 0x3023 Back, 0x3024 Next, 0x3025 Finish

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    static HWND FindWizard();
    void Tick();

    std::vector<Step> m_steps;
    size_t m_next = 0;
    DWORD m_deadline;
    bool m_cancelled = false;
    bool m_sawWizard = false;
    bool m_busy = false;
    UINT_PTR m_timer = 0;
};

}  // namespace wizard_test
