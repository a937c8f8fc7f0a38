#include "HalvexBriCfgApp.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "AdapterRegistry.h"
#include "AfxGlobals.h"
#include "AfxRes.h"
#include "BriAdapter.h"
#include "BriPci95StAdapter.h"
#include "BriPci95UAdapter.h"
#include "BriPcmcia95StAdapter.h"
#include "BriPcmcia95UAdapter.h"
#include "HalvexBriCfgDlg.h"
#include "HalvexConfigReport.h"
#include "InstallIntegration.h"
#include "RegistryValueSource.h"
#include "RegistryValues.h"
#include "StringText.h"
#include "SystemIntegration.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CHalvexBriCfgApp, CWinApp)

BEGIN_MESSAGE_MAP(CHalvexBriCfgApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

namespace {
CHalvexBriCfgApp theApp;

// What HalvexEntry hands out; set by the ways out of the wizard.
char g_resultText[16] = "";

void SetResult(const char* text) {
    // At most 15 characters are copied, so the last byte keeps its initial zero. Shorter texts are
    // padded with zeros, so "OK" fully replaces an earlier "Cancel".
    std::strncpy(g_resultText, text, sizeof g_resultText - 1);
}

const char kAtomName[] = "HalvexConfigWiz";
const char kViewerFrameClass[] = "AfxMDIFrame40d";
const char kAnimationFile[] = "GlobeTmp.avi";
const char kUtility[] = "\\mssolwen.exe";
constexpr int kBoardNameBytes = 128;
constexpr int kFamilyPrefixLength = 8;

// The European flag: the standard time's offset, in seconds west of UTC, between -7600 and 0.
constexpr long kEuropeanWestmost = 0;
constexpr long kEuropeanEastmost = -7600;

// BoardName of a network class instance, read as into a cleared 128-byte buffer; empty when the
// key does not open.
bool ReadBoardName(const char* instancePath, CString& boardName) {
    CRegistryValueSource source;
    return ::ReadBoardName(source, instancePath, boardName);
}

bool IsOfTheFamily(const CString& boardName) {
    // Left returns a shorter name whole, so a name under eight characters is compared as it
    // stands.
    return boardName.Left(kFamilyPrefixLength) == StringText(IDS_FAMILY_PREFIX);
}
}  // namespace

CHalvexBriCfgApp& WizardApp() { return theApp; }

extern "C" __declspec(dllexport) BOOL __cdecl HalvexEntry(int argc, char** argv, char** result) {
    *result = g_resultText;
    theApp.StartWizard(argc, argv);
    return TRUE;
}

CHalvexBriCfgApp::CHalvexBriCfgApp() = default;

BOOL CHalvexBriCfgApp::InitInstance() {
    // One copy at a time; a second start ends silently and leaves the first copy's atom alone.
    if (GlobalFindAtomA(kAtomName)) return FALSE;
    // The atom marks this copy as running. A second copy returns before this line and keeps m_atom
    // at 0, which is how ExitInstance knows not to delete an atom that belongs to the first.
    m_atom = GlobalAddAtomA(kAtomName);
    m_restartNeeded = 0;

    if (IsViewerRunning()) {
        m_viewerRunning = 1;
        MessageBoxA(nullptr, StringText(IDS_VIEWER_RUNNING), StringText(IDS_WARNING), MB_OK);
    } else {
        m_viewerRunning = 0;
    }
    Enable3dControlsStatic();

    char systemDir[MAX_PATH] = "";
    GetSystemDirectoryA(systemDir, sizeof systemDir);
    m_helpFilePath = CString(systemDir) + "\\dazavuroduzo.hlp";
    // The base class gets a bare pointer into the string, so the path is kept in a member that
    // lives as long as the application object.
    m_pszHelpFilePath = m_helpFilePath;

    m_pConfigDlg = new CHalvexBriCfgDlg;

    OSVERSIONINFOA version = {};
    // GetVersionExA fails unless the structure's size is filled in first.
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) {
        AfxMessageBox("FATAL - Cannot determine Platform Version", MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_platformId = version.dwPlatformId;

    // Both pointers must be set before HalvexEntry, since the start-up creates shortcuts through
    // m_pIntegration and may already reach ExitWizard.
    m_pIntegration = &CSystemIntegration::Instance();
    m_pReport = &CHalvexConfigReport::Instance();
    char* arguments[] = {m_lpCmdLine ? m_lpCmdLine : const_cast<char*>("")};
    HalvexEntry(1, arguments, &m_pResultText);
    return TRUE;
}

int CHalvexBriCfgApp::ExitInstance() {
    // A copy ended before its dialog existed still owns the dialog object.
    delete m_pConfigDlg;
    m_pConfigDlg = nullptr;
    if (m_atom) GlobalDeleteAtom(m_atom);
    m_atom = 0;
    return CWinApp::ExitInstance();
}

BOOL CHalvexBriCfgApp::IsViewerRunning() {
    return FindWindowA(kViewerFrameClass, nullptr) != nullptr;
}

// Compares the board name with each model's string and adds an adapter for a match. FALSE means
// that no model matched and the list is unchanged.
BOOL CHalvexBriCfgApp::CreateAdapter(const char* boardName, const char* instanceName) {
    using Make = CBriAdapter* (*)(const char*);
    static const struct {
        unsigned int boardNameId;
        Make make;
    } kModels[] = {
        {IDS_BOARD_PCI_ST, [](const char* instance) -> CBriAdapter* { return new CBriPci95StAdapter(instance); }},
        {IDS_BOARD_PCI_U, [](const char* instance) -> CBriAdapter* { return new CBriPci95UAdapter(instance); }},
        {IDS_BOARD_ONDO_ST, [](const char* instance) -> CBriAdapter* { return new CBriPcmcia95StAdapter(instance); }},
        {IDS_BOARD_ONDO_U, [](const char* instance) -> CBriAdapter* { return new CBriPcmcia95UAdapter(instance); }},
    };
    BOOL made = FALSE;
    for (const auto& model : kModels) {
        if (StringText(model.boardNameId) != boardName) continue;  // exact, case and all
        // The list owns the new adapter from here on; DeleteAdapters frees it.
        m_adapters.Add(model.make(instanceName));
        made = TRUE;
    }
    return made;
}

CBriAdapter* CHalvexBriCfgApp::GetAdapterOfGroup(const PageGroup& group) {
    const int index = group.AdapterIndex();
    // The index comes from a tree item's value, so one outside the list gives null and the caller
    // has to check for it.
    if (index < 0 || index >= m_adapters.GetSize()) return nullptr;
    return m_adapters.GetAt(index);
}

void CHalvexBriCfgApp::StartWizard(int /*argc*/, char** argv) {
    _tzset();
    // _timezone is valid only after _tzset and counts seconds west of UTC. UTC+1 is -3600 and
    // UTC+2 is -7200, both inside the range; UTC+3 is -10800 and UTC-5 is 18000, both outside.
    if (_timezone >= kEuropeanEastmost && _timezone <= kEuropeanWestmost) m_european = 1;

    const char* argument = argv && argv[0] ? argv[0] : "";
    // Only the Windows 95 family looks for adapters. On another platform the list stays empty and
    // the start-up ends at the message below.
    if (m_platformId == VER_PLATFORM_WIN32_WINDOWS) {
        if (*argument) {
            m_installMode = 1;
            CString boardName;
            bool opened = ReadBoardName(CString(kNetClassPath) + argument, boardName);
            // The tests run left to right, so an adapter is created only for a key that opened and
            // a name with the family prefix. Any failure passes the instance to the system utility
            // and ends the start-up.
            if (!opened || !IsOfTheFamily(boardName) || !CreateAdapter(boardName, argument)) {
                HandOff(argument);
                return;
            }
        } else {
            m_installMode = 0;
            FindAdapters();
        }
    }

    WriteAnimationFile();

    if (m_adapters.GetSize() == 0) {
        MessageBoxA(nullptr, "Please use the Microsoft ISDN Configuration Utility (MSSOLWEN.EXE)", "Information",
                    MB_OK | MB_ICONINFORMATION);
        // This way out does not go through ExitWizard, so the animation file has to be removed
        // here.
        if (!m_animationFile.IsEmpty()) DeleteFileA(m_animationFile);
        return;
    }

    for (int i = 0; i < m_adapters.GetSize(); ++i) {
        // Loading stops at the first adapter that reports a failure. The result is set before
        // ExitWizard, which deletes all adapters, including those already loaded.
        if (m_adapters.GetAt(i)->Load() != 0) {
            CString text;
            text.Format("Failure in ReadRegistryParams for arg %ld (%s)", static_cast<long>(i), argument);
            AfxMessageBox(text, MB_ICONSTOP);
            SetResult("Error");
            ExitWizard();
            return;
        }
    }

    if (m_pIntegration) m_pIntegration->CreateShortcuts();

    // The dialog's creation walks the adapters and their lines to build the sheet and the tree, so
    // it has to follow the loading.
    if (!m_pConfigDlg->Create(CWnd::GetDesktopWindow())) {
        ExitWizard();
        return;
    }
    m_pMainWnd = m_pConfigDlg;
}

void CHalvexBriCfgApp::FindAdapters() {
    CRegistryValueSource source;
    for (const FamilyAdapter& adapter : FamilyAdapters(source, StringText(IDS_FAMILY_PREFIX)))
        CreateAdapter(adapter.boardName, adapter.instanceName);
}

void CHalvexBriCfgApp::HandOff(const char* commandLine) {
    char systemDir[MAX_PATH] = "";
    GetSystemDirectoryA(systemDir, sizeof systemDir);
    CString program = CString(systemDir) + kUtility;
    CString arguments(commandLine);  // CreateProcess may write into the command line
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessA(program, arguments.GetBuffer(arguments.GetLength()), nullptr, nullptr, FALSE,
                                        CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &process);
    arguments.ReleaseBuffer();
    // When the utility does not start, the hand-off ends without a message.
    if (!started) return;
    CloseHandle(process.hThread);
    // The handle from CreateProcessA is still open here, so the process ID cannot have been reused
    // for another process. The wait blocks the wizard until the utility ends.
    if (HANDLE running = OpenProcess(SYNCHRONIZE, FALSE, process.dwProcessId)) {
        WaitForSingleObject(running, INFINITE);
        CloseHandle(running);
    }
    CloseHandle(process.hProcess);
}

void CHalvexBriCfgApp::WriteAnimationFile() {
    m_animationFile = kAnimationFile;
    // The name has no directory, so the file lands in the current one. CREATE_ALWAYS replaces a
    // file left there earlier.
    HANDLE file = CreateFileA(m_animationFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // An empty name tells the ways out that there is no file to delete.
        m_animationFile.Empty();
        return;
    }
    HINSTANCE instance = AfxGetResourceHandle();
    if (HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(IDR_GLOBE_AVI), "AVI")) {
        DWORD size = SizeofResource(instance, found);
        HGLOBAL loaded = LoadResource(instance, found);
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        DWORD written = 0;
        // A missing resource is tolerated: the file then exists with no content and is still
        // deleted at the end.
        if (bytes) WriteFile(file, bytes, size, &written, nullptr);
    }
    CloseHandle(file);
}

BOOL CHalvexBriCfgApp::AnyAdapterModified() {
    for (uint16_t i = 0; i < m_adapters.GetSize(); ++i) {
        if (m_adapters.GetAt(i)->IsModified()) return TRUE;
    }
    return FALSE;
}

// Writes the modified adapters and derives the result from them. With none modified it is
// "Cancel"; with one modified and written it is "OK".
void CHalvexBriCfgApp::Finish() {
    SetResult("Cancel");
    for (uint16_t i = 0; i < m_adapters.GetSize(); ++i) {
        CBriAdapter* adapter = m_adapters.GetAt(i);
        if (!adapter->IsModified()) continue;
        SetResult("OK");
        if (adapter->WriteAll() != 0) {
            SetResult("Error");
            // Stopping here keeps a later adapter's "OK" from covering the error; adapters after
            // the failed one are not written.
            break;
        }
    }
    ExitWizard();
}

// An installation asks for confirmation even when nothing has changed, while setup asks only about
// modified adapters. Answering no returns with the wizard still open.
void CHalvexBriCfgApp::Cancel() {
    const BOOL modified = AnyAdapterModified();
    if (m_installMode) {
        if (MessageBoxA(nullptr, StringText(IDS_CANCEL_INSTALL), StringText(IDS_WARNING), MB_YESNO) == IDNO) return;
    } else if (modified) {
        if (MessageBoxA(nullptr, StringText(IDS_CANCEL_CHANGES), StringText(IDS_WARNING), MB_YESNO) == IDNO) return;
    }
    SetResult("Cancel");
    ExitWizard();
}

void CHalvexBriCfgApp::ExitWizard() {
    if (m_pIntegration) {
        if (m_installMode) m_pIntegration->RunInstallDll();
        m_pIntegration->RegisterTapiProvider();
    }
    if (m_installMode && m_restartNeeded)
        MessageBoxA(nullptr, StringText(IDS_RESTART_WINDOWS), "Halvex Corvanta Installation", MB_OK);
    // The window goes before the adapters, because the dialog and its sheet use the page nodes and
    // lines that the adapters hold.
    if (m_pConfigDlg) m_pConfigDlg->DestroyWindow();
    m_pMainWnd = nullptr;
    if (!m_animationFile.IsEmpty()) DeleteFileA(m_animationFile);
    DeleteAdapters();
    PostQuitMessage(0);
}

void CHalvexBriCfgApp::DeleteAdapters() {
    for (uint16_t i = 0; i < m_adapters.GetSize(); ++i) delete m_adapters.GetAt(i);
    // Emptying the list leaves no pointers to the deleted adapters behind.
    m_adapters.RemoveAll();
}
