// The viewer's benchmarks, with the program's own application object in this process, on a
// machine with the simulated driver:
//   bench_viewer generate PATH [RECORDS]  writes a realistic log (1 000 000 records)
//   bench_viewer load PATH                times CTraceStore::LoadFile alone
//   bench_viewer open PATH                times the viewer's Open Log File of PATH until the trace
//                                         window's list has been drawn
//   bench_viewer capture [RECORDS]        times the capture hand-shake: RECORDS (100 000) frames
//                                         from the driver through the status library and the
//                                         trace log to rows of the live trace window's list
// Each timing prints one line of key=value figures. The memory of load and open is the resident
// growth over that step, from the point where the main frame stands.
#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "BenchFigures.h"
#include "CMDIChildWnd.h"
#include "DriverClient.h"
#include "FerrinLogDoc.h"
#include "FerrinTrcApp.h"
#include "FerrinTrcDoc.h"
#include "FerrinTrcListView.h"
#include "MainFrame.h"
#include "TraceLogGenerator.h"
#include "TraceStore.h"
#include "resource.h"

namespace {

void PumpPending() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Paints every window of the main frame that waits for it, now.
void DrawAll() {
    RedrawWindow(theApp.m_pMainWnd->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// What the capture's timer looks at: the list, the rows wanted, when the rows last grew.
CListCtrl* s_pList = nullptr;
int s_nWanted = 0, s_nSeen = 0;
DWORD s_nLastGrowth = 0;

void CALLBACK CheckRows(HWND, UINT, UINT_PTR, DWORD) {
    const int nNow = s_pList->GetItemCount();
    if (nNow != s_nSeen) {
        s_nSeen = nNow;
        s_nLastGrowth = GetTickCount();
    }
    if (nNow >= s_nWanted || GetTickCount() - s_nLastGrowth > 30000) PostQuitMessage(0);
}

CFerrinTrcListView* ListOf(CDocument* pDoc) {
    POSITION pos = pDoc->GetFirstViewPosition();
    return pos != nullptr ? static_cast<CFerrinTrcListView*>(pDoc->GetNextView(pos)) : nullptr;
}

// The application as the program starts it, its profile and trace logs in a folder of their own.
// It is not closed: the process ends once the figures are out (see main).
class Viewer {
public:
    Viewer() {
        char szFolder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, szFolder);
        m_strFolder = std::string(szFolder) + "lumaro-bench";
        CreateDirectoryA(m_strFolder.c_str(), nullptr);
        SetCurrentDirectoryA(m_strFolder.c_str());
        m_strProfile = m_strFolder + "\\Lumaro.ini";
        theApp.m_pszProfileName = m_strProfile.c_str();
        m_bStarted = theApp.InitInstance() != FALSE;
        if (m_bStarted) {
            DrawAll();
            PumpPending();
        }
    }
    bool Started() const { return m_bStarted; }
    void Command(UINT nId) { theApp.m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(nId, 0), 0); }
    CMainFrame* Main() const { return static_cast<CMainFrame*>(theApp.m_pMainWnd); }

private:
    std::string m_strFolder, m_strProfile;
    bool m_bStarted = false;
};

int Generate(const char* pszPath, std::uint64_t nRecords) {
    GeneratedLog log;
    if (!GenerateTraceLog(pszPath, nRecords, log)) {
        std::cerr << "cannot write " << pszPath << "\n";
        return 1;
    }
    std::cout << "mode=generate records=" << log.nRecords << " bytes=" << log.nBytes << std::endl;
    return 0;
}

int Load(const char* pszPath) {
    Viewer viewer;
    const Memory before = ReadMemory();
    const double dStart = Seconds();
    CTraceStore store;
    const bool bOk = store.LoadFile(pszPath) != FALSE;
    const double dSeconds = Seconds() - dStart;
    Report("load", static_cast<std::uint64_t>(store.GetCount()), dSeconds, before, ReadMemory(), bOk && viewer.Started());
    return bOk ? 0 : 1;
}

int Open(const char* pszPath) {
    Viewer viewer;
    const Memory before = ReadMemory();
    const double dStart = Seconds();
    CDocument* pDoc = viewer.Started() ? theApp.m_pLogTemplate->OpenDocumentFile(pszPath) : nullptr;
    DrawAll();
    const double dSeconds = Seconds() - dStart;
    CFerrinTrcListView* pList = pDoc != nullptr ? ListOf(pDoc) : nullptr;
    const int nRows = pList != nullptr ? pList->GetListCtrl().GetItemCount() : 0;
    const int nRecords = pDoc != nullptr ? static_cast<CFerrinLogDoc*>(pDoc)->GetStore()->GetCount() : 0;
    Report("open", static_cast<std::uint64_t>(nRows), dSeconds, before, ReadMemory(),
           pList != nullptr && nRows == nRecords && nRows > 0);
    return nRows > 0 ? 0 : 1;
}

int Capture(int nRecords) {
    driver_test::DriverClient driver;
    if (driver.OpenDevice() != 0 || driver.Reset() != 0) {
        std::cerr << "the driver zavuderez is not running\n";
        return 1;
    }
    Viewer viewer;
    if (!viewer.Started()) return 1;
    viewer.Command(ID_FILE_OPEN);
    CMDIChildWnd* pChild = viewer.Main()->MDIGetActive();
    CDocument* pDoc = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    if (pDoc == nullptr || !pDoc->IsKindOf(RUNTIME_CLASS(CFerrinTrcDoc))) {
        std::cerr << "the adapter did not open\n";
        return 1;
    }
    auto* pDevice = static_cast<CFerrinTrcDoc*>(pDoc);
    viewer.Command(ID_TRACE_START);
    CListCtrl& list = ListOf(pDoc)->GetListCtrl();
    const Memory before = ReadMemory();
    const double dStart = Seconds();
    if (driver.Traffic(ZAV_TRAFFIC_RR_BURST, 1, static_cast<uint32_t>(nRecords)) != 0) return 1;
    // The program's own message loop runs until all rows are there (or they stopped coming for
    // 30 s); a thread timer looks every 20 ms.
    s_pList = &list;
    s_nWanted = nRecords;
    s_nLastGrowth = GetTickCount();
    SetTimer(nullptr, 0, 20, CheckRows);
    theApp.Run();
    const int nSeen = list.GetItemCount();
    const bool bOk = nSeen == nRecords;
    DrawAll();
    const double dSeconds = Seconds() - dStart;
    Report("capture", static_cast<std::uint64_t>(nSeen), dSeconds, before, ReadMemory(),
           bOk && pDevice->GetTraceStore()->GetCount() == nRecords);
    return bOk ? 0 : 1;
}

}  // namespace

int Run(int argc, char** argv) {
    const std::string strMode = argc > 1 ? argv[1] : "";
    if (argc > 2 && strMode == "generate") return Generate(argv[2], argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1000000);
    if (argc > 2 && strMode == "load") return Load(argv[2]);
    if (argc > 2 && strMode == "open") return Open(argv[2]);
    if (strMode == "capture") return Capture(argc > 2 ? std::atoi(argv[2]) : 100000);
    std::cerr << "usage: bench_viewer generate PATH [RECORDS] | load PATH | open PATH | capture [RECORDS]\n";
    return 2;
}

// The process ends at once after its figures: closing the windows of a million rows, or a device
// document's question about its trace log, is not what is measured.
int main(int argc, char** argv) {
    const int nResult = Run(argc, argv);
    std::cout.flush();
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(nResult));
    return nResult;
}
