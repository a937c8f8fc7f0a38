// Runs Uninstall.exe on the test's machine and looks at its dialog from outside, as a user
// would: buttons pressed through window messages, texts and the progress bar read back. Its
// message boxes are answered by the test's responder. Also what the tests check before and after:
// the set's installed files and keys.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "MessageBoxResponder.h"
#include "ProgramRun.h"

namespace uninstall_test {

const char kDialogTitle[] = "Halvex Uninstall Utility";
const char kClassKey[] = "System\\CurrentControlSet\\Services\\Class";
const char kTevKey[] = "System\\CurrentControlSet\\Services\\Class\\TEV";
const char kPurgelKey[] = "Software\\Corvanta\\Purgel";

class UninstallRun {
public:
    UninstallRun();
    // Starts the program (the installed one unless told otherwise) and waits for its dialog.
    bool Start(const std::string& program = "", const char* workDir = nullptr);
    HWND Dialog() const { return m_dialog; }

    // Presses a button of the dialog (posted: the Yes handler runs long inside the click).
    void Press(int id) const;
    // Waits until the procedure has ended in one of its closing states (OK shown).
    bool WaitUntilOkShown(DWORD timeoutMs = 60000) const;
    bool IsShown(int id) const;
    std::string Text(int id) const;
    int ProgressPosition() const;

    // Waits for the program's end; its exit code.
    bool WaitForExit(DWORD& exitCode, DWORD timeoutMs = 30000);

    support::MessageBoxResponder& Boxes() { return m_boxes; }
    DWORD ProcessId() const { return m_program.Id(); }

private:
    support::MessageBoxResponder m_boxes;
    support::ProgramRun m_program;
    HWND m_dialog = nullptr;
};

// Files that the machine installs for the bus ("pci" or "ondo") and the uninstaller removes
// (not the wizard, whose name the system's utility takes back).
std::vector<std::string> InstalledFiles(const std::string& bus);
// The programs that the machine installs only when they are built; the tests put placeholders
// in their place when they are not, so that each row of the removal is seen to work.
void CompleteProgramFiles();

bool KeyExists(const char* key);
std::string ReadText(const char* key, const char* name);
bool SetText(const char* key, const char* name, const char* value);
bool SetDword(const char* key, const char* name, DWORD value);
bool DeleteKey(const char* key);
// The lines of a file, without line ends; empty when the file is missing.
std::vector<std::string> FileLines(const std::string& path);
std::string StartMenuFolder();

}  // namespace uninstall_test
