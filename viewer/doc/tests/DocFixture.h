// The device document's test fixture: an application that plays the shell, a main frame, the
// trace template with a view that hands the capture thread's messages to the document, and a
// client of the driver to steer the simulated line.
#pragma once
#include "DocTestResource.h"
#include "DriverClient.h"
#include "FerrinTrcDoc.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "TempFolder.h"
#include "ViewerShell.h"

#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CMultiDocTemplate.h"
#include "CView.h"
#include "CWinApp.h"
#include "MessageMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>


class CTestShell : public CWinApp, public CViewerShell {
public:
    CTestShell() : CWinApp("Lumaro") {}
    int ChooseAdapter(const CString* pNames, int nCount) override {
        offered.assign(pNames, pNames + nCount);
        return nChoice;
    }
    void ReleaseAdapter(int nIndex) override { released.push_back(nIndex); }
    void SetStatusText(const char* pszText) override { statusText = pszText; }

    int nChoice = 0;
    std::vector<std::string> offered;
    std::vector<int> released;
    std::string statusText;
};

// The document's first view: hands the capture thread's message to the document, as the trace
// list does, and keeps the hints it is sent.
class CHintView : public CView {
    DECLARE_DYNCREATE(CHintView)
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM lHint, CObject* pHint) override {
        if (lHint != 0) hints.emplace_back(lHint, reinterpret_cast<INT_PTR>(pHint));
    }
    LRESULT OnRecordArrived(WPARAM wParam, LPARAM) {
        static_cast<CFerrinTrcDoc*>(GetDocument())->RecordArrived(reinterpret_cast<CaptureBlock*>(wParam));
        return 0;
    }
    std::vector<std::pair<LPARAM, INT_PTR>> hints;
    DECLARE_MESSAGE_MAP()
};

class CTraceChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTraceChild)
};

class DeviceDocument : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0u, driver.OpenDevice()) << "the driver zavuderez is not running";
        ASSERT_EQ(0u, driver.Reset());
        GetCurrentDirectoryA(MAX_PATH, m_szDirectory);
        SetCurrentDirectoryA(folder.Path().c_str());
        pTemplate = new CMultiDocTemplate(IDR_TEST_TRACE, RUNTIME_CLASS(CFerrinTrcDoc),
                                          RUNTIME_CLASS(CTraceChild), RUNTIME_CLASS(CHintView));
        shell.AddDocTemplate(pTemplate);
        auto* pMain = new CMDIFrameWnd;
        ASSERT_TRUE(pMain->LoadFrame(IDR_TEST_MAIN));
        shell.m_pMainWnd = pMain;
    }
    void TearDown() override {
        if (shell.m_pMainWnd) shell.m_pMainWnd->DestroyWindow();
        SetCurrentDirectoryA(m_szDirectory);
    }
    CFerrinTrcDoc* Open() {
        return static_cast<CFerrinTrcDoc*>(pTemplate->OpenDocumentFile("Halvex Corvanta BRI Device"));
    }
    static CHintView* ViewOf(CFerrinTrcDoc* pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<CHintView*>(pDoc->GetNextView(pos));
    }
    bool WaitForRecords(CFerrinTrcDoc* pDoc, int nCount) {
        return support::PumpUntil([&] { return pDoc->GetTraceStore()->GetCount() >= nCount; }, 10000);
    }
    bool LogExists(const char* pszName) { return support::FileExists(folder.File(pszName)); }
    // A document with the records of a call, captured and stopped.
    CFerrinTrcDoc* OpenWithCall() {
        CFerrinTrcDoc* pDoc = Open();
        if (pDoc == nullptr) return nullptr;
        pDoc->StartTrace();
        EXPECT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));
        EXPECT_TRUE(WaitForRecords(pDoc, 12));
        pDoc->StopTrace();
        return pDoc;
    }

    CTestShell shell;
    support::TempFolder folder;
    driver_test::DriverClient driver;
    support::MessageBoxResponder boxes;
    CMultiDocTemplate* pTemplate = nullptr;
    char m_szDirectory[MAX_PATH] = {};
};

