/*
 * Carries the removal from the Yes click to the OK button in one pass on the dialog's own thread.
 * OnYes classifies the adapter by its driver description, starts the external tool, waits for it
 * and branches on its exit code. Only exit code 0 leads on to the registry keys and then to the
 * files, whose rows depend on the bus found earlier. Trouble with the adapter's key or the tool's
 * start or wait ends the process through Fatal, while a key or file that cannot be removed does
 * not stop the rest.
 */
#include "UninstallDlg.h"

#include "AboutDlg.h"
#include "AdapterClass.h"
#include "CDataExchange.h"
#include "CPaintDC.h"
#include "CWaitCursor.h"
#include "CWinApp.h"
#include "DeleteKeyTree.h"
#include "FamilyKeys.h"
#include "RegistryValueSource.h"
#include "RemovalList.h"
#include "resource.h"

namespace {
const char kToolInProgramFolder[] = "Corvanta\\Purgel.exe";
const char kToolName[] = "Purgel.exe";

// Buffer limits of what the procedure reads, in bytes with the terminating NUL.
const UINT kDirectoryLimit = 80;
const int kPathLimit = 96;
// 1,000 seconds, that is 16 minutes 40 seconds.
const DWORD kToolWaitMs = 1000000;

const char kNoDevices[] = "No Halvex Devices Installed!";
const char kToolNotFound[] = "Couldn't find Purgel.exe!";
const char kCannotStart[] = "Couldn't start the Uninstall!";
const char kComplete[] = "Halvex Uninstall Complete!";
const char kFailed[] = "ERROR: Uninstall Failed";
const char kDeleting[] = "Deleting: ";

// What the dialog does with the device-removal tool's exit code; any other code: finished,
// nothing further to remove.
enum class ToolOutcome { Remove, Failed, Finished };
struct ToolExitRow {
    DWORD exitCode;
    ToolOutcome outcome;
};
// 0xFFFFFFFF is an exit code of -1 seen as a DWORD. A code without a row, such as 5, falls through
// to Finished: the dialog reports completion but removes no keys or files.
const ToolExitRow kToolExitRows[] = {
    {0xFFFFFFFF, ToolOutcome::Failed},
    {0, ToolOutcome::Remove},
};
ToolOutcome OutcomeOfExitCode(DWORD exitCode) {
    for (const auto& row : kToolExitRows)
        if (row.exitCode == exitCode) return row.outcome;
    return ToolOutcome::Finished;
}

// Shows a fatal message and ends the process without closing the dialog.
[[noreturn]] void Fatal(const char* text) {
    AfxMessageBox(text, MB_OK | MB_ICONHAND);
    ExitProcess(0);
}

// A directory read into a buffer of kDirectoryLimit bytes; empty when it does not fit.
CString ReadDirectory(UINT(WINAPI* read)(LPSTR, UINT)) {
    char buffer[kDirectoryLimit];
    UINT length = read(buffer, sizeof buffer);
    // The directory calls return the length without the NUL on success, 0 on failure, and the size
    // they need when the buffer is too small. With 80 bytes, lengths 1 to 79 are therefore good
    // and 80 or more means nothing usable was stored.
    return length > 0 && length < sizeof buffer ? CString(buffer, static_cast<int>(length)) : CString();
}

// The text of a directory up to and including its first backslash (C:\ of C:\WINDOWS).
CString DriveRoot(const CString& directory) {
    int slash = directory.Find('\\');
    // An empty result, also given for an empty directory, tells callers that there is no root to
    // build a path on.
    return slash < 0 ? CString() : directory.Left(slash + 1);
}

// Starts the tool detached, with no command line, as the given program file.
bool StartTool(const char* program, PROCESS_INFORMATION& info, DWORD& error) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (CreateProcessA(program, nullptr, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                       &startup, &info)) {
        CloseHandle(info.hThread);
        return true;
    }
    error = GetLastError();
    return false;
}
}  // namespace

BEGIN_MESSAGE_MAP(CUninstallDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_YES, OnYes)
END_MESSAGE_MAP()

CUninstallDlg::CUninstallDlg(CWnd* pParent)
    : CDialog(IDD_UNINSTALL_DIALOG, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

void CUninstallDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDCANCEL, m_noButton);
    DDX_Control(pDX, IDC_YES, m_yesButton);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_PROMPT, m_prompt);
    DDX_Text(pDX, IDC_STATUS, m_status);
}

BOOL CUninstallDlg::OnInitDialog() {
    // The base call must come first: its data exchange attaches the control members that
    // ShowPrompt uses below.
    CDialog::OnInitDialog();
    HMENU hSystemMenu = ::GetSystemMenu(m_hWnd, FALSE);
    if (hSystemMenu) {
        CString aboutItem;
        AfxLoadString(IDS_ABOUTBOX, aboutItem);
        if (!aboutItem.IsEmpty()) {
            AppendMenuA(hSystemMenu, MF_SEPARATOR, 0, nullptr);
            AppendMenuA(hSystemMenu, MF_STRING, IDM_ABOUTBOX, aboutItem);
        }
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    ShowPrompt(TRUE);
    return TRUE;
}

void CUninstallDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The system uses the low four bits of a system command's id itself, so they are masked off
    // before the comparison.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    CDialog::OnSysCommand(nID, lParam);
}

void CUninstallDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    // Constructing the paint DC also validates the update region; without it Windows would keep
    // sending WM_PAINT to the minimized window.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()));
    RECT rect;
    GetClientRect(&rect);
    int x = (rect.right - rect.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (rect.bottom - rect.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CUninstallDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

void CUninstallDlg::ShowPrompt(BOOL bShow) {
    if (bShow) {
        m_okButton.ShowWindow(SW_HIDE);
        m_progress.ShowWindow(SW_HIDE);
        // Only the member changes here; the screen follows at the next UpdateData(FALSE).
        m_status = "  ";
    }
    int show = bShow ? SW_SHOW : SW_HIDE;
    m_yesButton.ShowWindow(show);
    m_noButton.ShowWindow(show);
    m_prompt.ShowWindow(show);
}

void CUninstallDlg::SetStatus(const char* text) {
    m_status = text;
    UpdateData(FALSE);
}

void CUninstallDlg::StepProgress() {
    m_progress.SetPos(ProgressAfterStep(m_progress.GetPos()));
}

void CUninstallDlg::OnYes() {
    CWaitCursor wait;
    CString windowsDir = ReadDirectory(&GetWindowsDirectoryA);

    CRegistryValueSource source;
    CString description;
    // Success means only that the first adapter's key could be opened. The description may still
    // be empty, in which case no class matches and the bus and INF copy name stay empty.
    if (!ReadFirstDriverDescription(source, description)) Fatal(kNoDevices);

    AdapterClass adapter = ClassifyAdapter(description);
    CString bus;
    if (adapter.busStringId) AfxLoadString(adapter.busStringId, bus);

    // The tool in the program folder, else by its bare name (in the working directory). Without
    // a Windows directory there is no program folder to look in.
    PROCESS_INFORMATION tool = {};
    // Preset so that an empty root, where no start is attempted, takes the same way to the bare
    // name as a missing file. Any other error ends the program without a second try.
    DWORD error = ERROR_FILE_NOT_FOUND;
    CString root = DriveRoot(windowsDir);
    bool started = !root.IsEmpty() && StartTool(root + kToolInProgramFolder, tool, error);
    if (!started) {
        if (error != ERROR_FILE_NOT_FOUND) Fatal(kCannotStart);
        if (!StartTool(kToolName, tool, error))
            Fatal(error == ERROR_FILE_NOT_FOUND ? kToolNotFound : kCannotStart);
    }
    // The wait blocks the dialog's thread, so its messages are not handled meanwhile. After a
    // timeout the tool is left running while this process ends.
    if (WaitForSingleObject(tool.hProcess, kToolWaitMs) != WAIT_OBJECT_0) {
        CloseHandle(tool.hProcess);
        Fatal(kCannotStart);
    }
    DWORD exitCode = 0;
    BOOL gotExitCode = GetExitCodeProcess(tool.hProcess, &exitCode);
    CloseHandle(tool.hProcess);
    if (!gotExitCode) return;

    switch (OutcomeOfExitCode(exitCode)) {
        case ToolOutcome::Failed:
            ShowPrompt(FALSE);
            m_okButton.ShowWindow(SW_SHOW);
            SetStatus(kFailed);
            break;
        case ToolOutcome::Remove:
            ShowPrompt(FALSE);
            m_progress.ShowWindow(SW_SHOW);
            m_progress.SetRange(0, kProgressUpper);
            m_progress.SetPos(0);
            m_progress.SetStep(kProgressStep);
            // Shows the blank status set by ShowPrompt(TRUE), as ShowPrompt(FALSE) leaves the text
            // alone.
            UpdateData(FALSE);
            RemoveRegistryEntries();
            RemoveFiles(bus, adapter.infCopyName);
            m_okButton.ShowWindow(SW_SHOW);
            SetStatus(kComplete);
            break;
        case ToolOutcome::Finished:
            ShowPrompt(FALSE);
            m_okButton.ShowWindow(SW_SHOW);
            SetStatus(kComplete);
            break;
    }
}

void CUninstallDlg::RemoveRegistryEntries() {
    CRegistryValueSource source;
    // The list is complete, and the handles used to gather it closed, before the first deletion,
    // so deleting cannot disturb the search. Each entry is a parent path and a subkey name; a
    // parent that no longer opens is skipped.
    for (const RemovalKey& key : FamilyKeysToRemove(source)) {
        HKEY parent = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.parent, 0, KEY_ALL_ACCESS, &parent) != ERROR_SUCCESS)
            continue;
        DeleteKeyTree(parent, key.name);
        RegCloseKey(parent);
    }
}

void CUninstallDlg::RemoveFiles(CString bus, CString infCopy) {
    CString windowsDir = ReadDirectory(&GetWindowsDirectoryA);
    CString root = DriveRoot(windowsDir);
    CString systemDir;
    bool systemDirRead = false;

    CString pcmcia, pci;
    AfxLoadString(IDS_PCMCIA, pcmcia);
    AfxLoadString(IDS_PCI, pci);
    // The bus arrives as display text, so it is turned back into a kind by comparing it with the
    // same string resources OnYes loaded it from.
    RemovalBus busKind = bus == pcmcia ? RemovalBus::Pcmcia : bus == pci ? RemovalBus::Pci : RemovalBus::None;

    StepProgress();
    for (const RemovalRow& row : RemovalRows(busKind)) {
        // The flag, not an empty systemDir, marks the read as done, so a failed read is not
        // repeated for each System row.
        if (row.base == RemovalBase::System && !systemDirRead) {
            systemDir = ReadDirectory(&GetSystemDirectoryA);
            systemDirRead = true;
        }
        const CString& base = row.base == RemovalBase::Windows ? windowsDir
                              : row.base == RemovalBase::Root  ? root
                                                               : systemDir;
        CString name = row.name ? CString(row.name) : infCopy;
        // Nothing is inserted between the parts: a row's folder must supply the backslashes,
        // including a leading one after C:\WINDOWS but none after the root C:\.
        CString path = base + row.folder + name;
        // A directory that could not be read, or a path longer than the path buffer: the row
        // is shown and counted, and nothing is removed.
        bool usable = !base.IsEmpty() && path.GetLength() < kPathLimit;
        switch (row.action) {
            case RemovalAction::DeleteFile:
            case RemovalAction::RemoveFolder: {
                SetStatus(CString(kDeleting) + name);
                if (!usable) break;
                // RemoveDirectoryA removes only an empty folder, so the rows for its contents must
                // come before the folder's own row.
                BOOL removed =
                    row.action == RemovalAction::DeleteFile ? DeleteFileA(path) : RemoveDirectoryA(path);
                if (!removed && row.atRestartOnFailure) DeleteAtRestart(path, windowsDir);
                break;
            }
            case RemovalAction::RenameUtility: {
                CString newPath = base + row.folder + row.newName;
                // MoveFileA fails if the new name already exists, and the row is then passed over.
                if (usable && newPath.GetLength() < kPathLimit) MoveFileA(path, newPath);
                break;
            }
        }
        if (row.stepAfter) StepProgress();
    }
    // Fills the bar whatever number of steps the rows took.
    m_progress.SetPos(kProgressUpper);
}

// Queues the path in the [Rename] section of WININIT.INI, which Windows 95 works through at its
// next start; a NUL= line there means deletion.
void CUninstallDlg::DeleteAtRestart(CString path, CString windowsDir) {
    if (windowsDir.IsEmpty()) return;
    CString iniFile = windowsDir + "\\WININIT.INI";
    // WritePrivateProfileString would replace an earlier NUL= line; the section is rewritten
    // whole with the new line added instead. Its text is a list of NUL-terminated lines.
    CString section;
    for (int size = 1024;; size *= 2) {
        char* buffer = section.GetBuffer(size);
        DWORD length = GetPrivateProfileSectionA("Rename", buffer, static_cast<DWORD>(size), iniFile);
        // A section that does not fit returns the size minus 2. At 1024 a length of 1021 is
        // accepted, while 1022 counts as cut off and the read is repeated with 2048, so no earlier
        // entries are lost in the rewrite.
        if (length < static_cast<DWORD>(size) - 2) {
            section.ReleaseBuffer(static_cast<int>(length));
            break;
        }
        section.ReleaseBuffer(0);
    }
    CString line = "NUL=" + path;
    section += line;
    // The first NUL ends the new line and the second ends the list. The lines read above keep
    // their own NULs, since the returned length includes them.
    section += '\0';
    section += '\0';
    WritePrivateProfileSectionA("Rename", section, iniFile);
}
