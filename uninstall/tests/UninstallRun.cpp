/*
 * Drives the uninstaller from another process and gives the tests what they compare before and
 * after. Start launches the program and keeps its dialog's handle, which the button, text and
 * progress methods then use, so it must succeed before them. Press only queues a click; the test
 * then waits for OK or for the program's end. The free functions below hold no state: they list
 * expected files, fill in absent ones, and read or change the registry under HKEY_LOCAL_MACHINE.
 */
#include "UninstallRun.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "MessagePump.h"
#include "RegistrySandbox.h"
#include "TempFolder.h"

namespace uninstall_test {

UninstallRun::UninstallRun() {
    // Set up before any program starts, so the responder is there for the first box. EXPECT is
    // used because ASSERT macros cannot return from a constructor.
    EXPECT_TRUE(m_boxes.WatchChildren());
}

bool UninstallRun::Start(const std::string& program, const char* workDir) {
    std::string file = program.empty() ? support::ProgramFolder() + "\\Uninstall.exe" : program;
    if (!m_program.Start(file, "", workDir)) return false;
    // "#32770" is the window class of standard dialogs. False can therefore also mean that the
    // program runs but showed no dialog with this title within 20 seconds.
    m_dialog = support::WaitForWindow(m_program.Id(), "#32770", kDialogTitle, 20000);
    return m_dialog != nullptr;
}

void UninstallRun::Press(int id) const {
    // Returns before the click is handled, so wait for its effect before checking it. The id must
    // exist in the dialog: PostMessage with a null window posts to the test's own thread.
    PostMessageA(GetDlgItem(m_dialog, id), BM_CLICK, 0, 0);
}

bool UninstallRun::WaitUntilOkShown(DWORD timeoutMs) const {
    // Looking at the style sends nothing to the busy dialog.
    return support::PumpUntil([this] { return IsShown(IDOK); }, timeoutMs);
}

bool UninstallRun::IsShown(int id) const {
    // A control that does not exist counts as hidden, since IsWindowVisible is FALSE for a null
    // window.
    return IsWindowVisible(GetDlgItem(m_dialog, id)) != FALSE;
}

std::string UninstallRun::Text(int id) const {
    char text[256] = "";
    GetDlgItemTextA(m_dialog, id, text, sizeof text);
    return text;
}

int UninstallRun::ProgressPosition() const {
    // Unlike Press, this sends, so it returns only after the dialog's thread has answered; a long
    // handler there holds the test up. PBM_GETPOS carries no pointers and so works across
    // processes.
    return static_cast<int>(SendDlgItemMessageA(m_dialog, 1003, PBM_GETPOS, 0, 0));
}

bool UninstallRun::WaitForExit(DWORD& exitCode, DWORD timeoutMs) {
    return m_program.WaitForExit(timeoutMs, exitCode);
}

std::vector<std::string> InstalledFiles(const std::string& bus) {
    const std::string w = support::WindowsDir(), s = support::SystemDir(), p = support::ProgramFolder();
    // These twelve are common to both buses. Each bus adds ten of its own, so either list has 22
    // paths.
    std::vector<std::string> files = {
        p + "\\Lumaro.exe",
        p + "\\Lumaro.dll",
        p + "\\Kelvor.exe",
        p + "\\Uninstall.exe",
        p + "\\Purgel.exe",
        StartMenuFolder() + "\\Halvex BRI Diagnostics.lnk",
        StartMenuFolder() + "\\Halvex Uninstall.lnk",
        s + "\\zavuderez.vxd",
        s + "\\halvexcbri.sys",
        s + "\\TevInst.dll",
        s + "\\dazavuroduzo.hlp",
        s + "\\solwen.hx",
    };
    const std::vector<std::string> pci = {
        w + "\\inf\\Halvex InternationalTEVCVPCI.INF",
        w + "\\inf\\other\\Halvex InternationalTEVCVPCI.INF",
        w + "\\inf\\tevcvpci.inf",
        w + "\\inf\\mfcvpci.inf",
        w + "\\inf\\netcvpci.inf",
        StartMenuFolder() + "\\Halvex Corvanta PCI Wizard.lnk",
        s + "\\hxcvpci.dll",
        s + "\\70431906.bin",
        s + "\\70431907.bin",
        s + "\\CV-PCI-U.bin",
    };
    const std::vector<std::string> ondo = {
        w + "\\inf\\Halvex InternationalMFCVONDO.INF",
        w + "\\inf\\other\\Halvex InternationalMFCVONDO.INF",
        w + "\\inf\\tevcvondo.inf",
        w + "\\inf\\mfcvondo.inf",
        w + "\\inf\\netcvondo.inf",
        w + "\\inf\\mdmcvondo.inf",
        StartMenuFolder() + "\\Halvex Corvanta Ondo Series Wizard.lnk",
        s + "\\hxbripcieurost.bin",
        s + "\\hxbripcinast.bin",
        s + "\\hxbripcinau.bin",
    };
    // Anything other than "pci" gets the Ondo list, a misspelt bus included.
    const auto& more = bus == "pci" ? pci : ondo;
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

void CompleteProgramFiles() {
    const std::string placeholders[] = {support::ProgramFolder() + "\\Lumaro.exe",
                                        support::ProgramFolder() + "\\Lumaro.dll",
                                        support::SystemDir() + "\\Solwen.exe"};
    // A file already there is kept, so a program that was really built is never overwritten.
    for (const auto& file : placeholders)
        if (!support::FileExists(file)) support::WriteFile(file, "placeholder of a program not built");
}

// This and the next four helpers fix the root, so key is a path below HKEY_LOCAL_MACHINE, such as
// kPurgelKey.
bool KeyExists(const char* key) {
    return support::KeyExists(HKEY_LOCAL_MACHINE, key);
}

std::string ReadText(const char* key, const char* name) {
    std::string value;
    // The read's result is dropped: the caller gets only the string, with no sign of a failure.
    support::ReadString(HKEY_LOCAL_MACHINE, key, name, value);
    return value;
}

bool SetText(const char* key, const char* name, const char* value) {
    return support::WriteString(HKEY_LOCAL_MACHINE, key, name, value);
}

bool SetDword(const char* key, const char* name, DWORD value) {
    return support::WriteDword(HKEY_LOCAL_MACHINE, key, name, value);
}

bool DeleteKey(const char* key) {
    return support::DeleteTree(HKEY_LOCAL_MACHINE, key);
}

std::vector<std::string> FileLines(const std::string& path) {
    std::string bytes;
    std::vector<std::string> lines;
    if (!support::ReadFile(path, bytes)) return lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without a line end still counts. "a\r\nb" gives "a" (start 0, end 2), then
        // "b" (start 3, end 4), and start 5 ends the loop. A final line end adds no empty line,
        // but blank lines in between are kept.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string StartMenuFolder() {
    return support::WindowsDir() + "\\Start Menu\\Programs\\Corvanta";
}

}  // namespace uninstall_test
