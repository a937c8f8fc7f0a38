// Solwen.exe on the test's machine, looked at from outside and asked for its configuration report
// as a user would: Ctrl+D (the hot-key message), then the save dialog answered with a file name.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "MessageBoxResponder.h"
#include "ProgramRun.h"

namespace wizard_test {

class ReportRun {
public:
    // Starts the installed wizard with the command line and waits for its dialog.
    bool Start(const std::string& arguments = "");
    HWND Dialog() const { return m_dialog; }
    DWORD ProcessId() const { return m_program.Id(); }

    // Presses Ctrl+D; the save dialog that comes up, or null when none came within the time.
    HWND PressCtrlD(DWORD timeoutMs = 10000);
    // Saves to `path` from the open save dialog, and waits until the report is written.
    bool SaveAs(HWND saveDialog, const std::string& path);
    // Closes the wizard and waits for its end.
    bool Close();

    // The dialog's child sheet, and whether it shows its first page.
    HWND Sheet() const;
    bool FirstPageIsActive() const;

    support::MessageBoxResponder& Boxes() { return m_boxes; }

private:
    support::MessageBoxResponder m_boxes;
    support::ProgramRun m_program;
    HWND m_dialog = nullptr;
};

// A control by its id and window class, anywhere below `root`; null when there is none.
HWND FindControl(HWND root, int id, const char* className);
// A window's text as its window procedure gives it (also of another process's controls).
std::string TextOf(HWND window);

// A text's lines, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// Compares a report with an expected one (a file beside the test) line by line, with what the
// machine decides filled in: {USER}, {MACHINE}, {BUILD}, {CSD}, the installed driver's {SIZE}
// and {FILEVERSION}; {DATE} stands for a date and time in the "%c" form.
void ExpectReport(const std::string& expectedFile, const std::string& report);

// The report's lines, without their CR LF ends; `ends` tells whether every line ended in CR LF.
std::string ReadReport(const std::string& path, bool& crlfEnds);

}  // namespace wizard_test
