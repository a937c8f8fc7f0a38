// The device document in a multiple-document frame, against the running driver and the status
// library: open and its failures, live records as view hints, stop and restart, re-open, and
// what the close does with the trace log.
#include "DocFixture.h"
#include "SaveDialogDriver.h"

namespace {

// With one adapter, slot 0 is opened and later released. No answer is queued, because a document
// without records must close without asking.
TEST_F(DeviceDocument, ClosedRightAfterOpeningItsEmptyLogGoesWithoutAQuestion) {
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(nullptr, pDoc);
    EXPECT_TRUE(pDoc->IsOpen());
    EXPECT_TRUE(shell.offered.empty()) << "one adapter: no choice";
    EXPECT_TRUE(LogExists("trc0000.log"));
    EXPECT_EQ(1u, driver.Status().gsmOpen);
    pDoc->OnCloseDocument();
    EXPECT_FALSE(LogExists("trc0000.log"));
    EXPECT_EQ(0u, driver.Status().openAdapters);
    EXPECT_EQ(std::vector<int>{0}, shell.released);
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(DeviceDocument, AFailedOpenShowsItsTextAndLeavesNoLog) {
    struct Case {
        const char* pszName;
        uint32_t nAdapters;
        int nChoice;
        uint32_t nRegisterFailure;  // 0: none
        const char* pszMessage;     // nullptr: no box
    };
    // Both failures hit the same register request; the status alone decides which of the two texts
    // is shown.
    const Case cases[] = {
        {"choice cancelled", 2, -1, 0, nullptr},
        {"driver unreachable", 1, 0, ZAV_NT_NOT_SUPPORTED, "Cannot open communication with the driver."},
        {"registration refused", 1, 0, ZAV_NT_ACCESS_DENIED, "Could not register with the driver."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(0u, driver.Reset());
        // Zeroed, so the names copied below without their terminators still end in zero.
        ZavSimCommand adapters = {};
        adapters.command = ZAV_SIM_SET_ADAPTERS;
        adapters.u.adapters.count = c.nAdapters;
        const wchar_t* names[] = {L"ZAVUDEREZ1", L"ZAVUDEREZ2"};
        for (int i = 0; i < 2; ++i) {
            for (int k = 0; names[i][k]; ++k) adapters.u.adapters.names[i][k] = names[i][k];
        }
        ASSERT_EQ(0u, driver.Sim(adapters));
        if (c.nRegisterFailure != 0) {
            ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_REGISTER, ZAV_SIM_ANY, ZAV_ACT_FAIL, c.nRegisterFailure, 1));
        }
        shell.nChoice = c.nChoice;
        // The list of boxes grows over the cases: the third starts with 1 seen and must end with
        // 2.
        const size_t nSeen = boxes.Seen().size();
        // Queued before Open, since a modal box holds the call until it is answered.
        if (c.pszMessage != nullptr) boxes.Answer(IDOK);
        EXPECT_EQ(nullptr, Open());
        if (c.pszMessage != nullptr) {
            ASSERT_EQ(nSeen + 1, boxes.Seen().size());
            EXPECT_EQ(c.pszMessage, boxes.Seen().back().text);
        } else {
            EXPECT_EQ(nSeen, boxes.Seen().size());
        }
        EXPECT_FALSE(LogExists("trc0000.log")) << "the header-only log went with the document";
        EXPECT_EQ(0u, driver.Status().openAdapters);
    }
}

// Two runs fill one store: the call gives records 0 to 11 and the line drop 12 to 14, each
// announced by one hint carrying its index.
TEST_F(DeviceDocument, LiveRecordsArriveAsHintsAndARestartContinuesTheList) {
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(nullptr, pDoc);
    CHintView* pView = ViewOf(pDoc);
    pDoc->StartTrace();
    ASSERT_TRUE(pDoc->GetTraceStore()->IsCapturing());
    const std::string strLog = folder.File("trc0000.log");
    EXPECT_EQ("TRACE: Reading from " + strLog, shell.statusText);
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));
    ASSERT_TRUE(WaitForRecords(pDoc, 12));
    // The view keeps every non-zero hint, so an exact 12 leaves no room for a hint of another
    // kind.
    ASSERT_EQ(12u, pView->hints.size()) << "no 0x200 hint for a start with an empty store";
    for (INT_PTR i = 0; i < 12; ++i) EXPECT_EQ(std::make_pair(kHintRecordArrived, i), pView->hints[i]);
    EXPECT_STREQ("SETUP", pDoc->GetTraceStore()->GetMessage(1));

    pDoc->StopTrace();
    EXPECT_FALSE(pDoc->GetTraceStore()->IsCapturing());
    EXPECT_EQ("TRACE: Stopped reading from log file " + strLog, shell.statusText);
    // Had this been traced, record 12 would be the clearing and not the layer 1 loss checked
    // below.
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CLEAR, 1));  // not traced: tracing is off
    pView->hints.clear();
    pDoc->StartTrace();
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_L1_DROP));
    ASSERT_TRUE(WaitForRecords(pDoc, 15));
    // The count can reach 15 with messages still queued; draining them exposes a record that is
    // added twice.
    support::PumpPending();
    const std::vector<std::pair<LPARAM, INT_PTR>> expected = {
        {kHintTraceRestarted, 0}, {kHintRecordArrived, 12}, {kHintRecordArrived, 13}, {kHintRecordArrived, 14}};
    EXPECT_EQ(expected, pView->hints);
    EXPECT_EQ(15, pDoc->GetTraceStore()->GetCount()) << "no record lost or added twice";
    EXPECT_STREQ("Layer 1 lost\n", pDoc->GetTraceStore()->GetMessage(12));
    pDoc->StopTrace();
    boxes.Answer(IDNO);
    pDoc->OnCloseDocument();
}

// The failed start leaves the store without records, so the only answer queued is the one for the
// error box, none for the close.
TEST_F(DeviceDocument, ATraceThatCannotStartSaysSo) {
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(nullptr, pDoc);
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, 0x9800, ZAV_ACT_REPLY_STATUS, 3, 1));
    boxes.Answer(IDOK);
    pDoc->StartTrace();
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("Could not start trace.", boxes.Seen()[0].text);
    EXPECT_FALSE(pDoc->GetTraceStore()->IsCapturing());
    pDoc->OnCloseDocument();
}

// The store keeps its 12 records over the re-open while the log changes, so reading must begin
// anew in the new file whatever the store already holds.
TEST_F(DeviceDocument, AReopenedDocumentFollowsItsNewLogFromTheStart) {
    CFerrinTrcDoc* pDoc = OpenWithCall();
    ASSERT_NE(nullptr, pDoc);
    CString strError;
    ASSERT_TRUE(pDoc->CloseDevice(strError));  // as a time-out ends the session
    pDoc->ReopenDevice();
    ASSERT_TRUE(pDoc->IsOpen());
    EXPECT_TRUE(LogExists("trc0000.log")) << "the earlier log stays";
    EXPECT_TRUE(LogExists("trc0001.log"));
    pDoc->StartTrace();
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CLEAR, 1));
    // The 8 records of the clearing follow the 12 old ones, so index 12 is the first one read from
    // trc0001.log.
    ASSERT_TRUE(WaitForRecords(pDoc, 12 + 8));
    EXPECT_STREQ("Call cleared\n", pDoc->GetTraceStore()->GetMessage(12));
    pDoc->StopTrace();
    boxes.Answer(IDNO);
    pDoc->OnCloseDocument();
    EXPECT_FALSE(LogExists("trc0001.log"));
}

// Each case closes a document that holds a call's records. No and Cancel both delete the log, a
// new name renames it, and a name already taken shows an error and leaves the log under its old
// name.
TEST_F(DeviceDocument, ClosingWithRecordsKeepsRenamesOrDeletesTheLog) {
    struct Case {
        const char* pszName;
        int nAnswer;              // to "You have not saved the trace log file..."
        const char* pszSaveAs;    // typed into the save dialog; "" Cancel; nullptr no dialog
        const char* pszKept;      // the file that holds the log afterwards, or nullptr
        const char* pszBlocking;  // a file that exists beforehand, or nullptr
        const char* pszMessage;   // a further message, or nullptr
    };
    // TRC0000.LOG names the log's own file, as Windows ignores case in file names, so it must
    // count as keeping the name and not as an existing file.
    const Case cases[] = {
        {"No", IDNO, nullptr, nullptr, nullptr, nullptr},
        {"Yes, the same name", IDYES, "trc0000.log", "trc0000.log", nullptr, nullptr},
        {"Yes, another name", IDYES, "call.log", "call.log", nullptr, nullptr},
        {"Yes, the name in other letters", IDYES, "TRC0000.LOG", "trc0000.log", nullptr, nullptr},
        {"Yes, then Cancel", IDYES, "", nullptr, nullptr, nullptr},
        {"Yes, an existing file", IDYES, "other.log", "trc0000.log", "other.log", "Error saving file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(0u, driver.Reset());
        if (c.pszBlocking != nullptr) {
            ASSERT_TRUE(support::WriteFile(folder.File(c.pszBlocking), "x"));
        }
        CFerrinTrcDoc* pDoc = OpenWithCall();
        ASSERT_NE(nullptr, pDoc);
        const size_t nSeen = boxes.Seen().size();
        boxes.Answer(c.nAnswer);
        if (c.pszMessage != nullptr) boxes.Answer(IDOK);
        {
            // An empty name presses Cancel.
            const bool bTyped = c.pszSaveAs != nullptr && *c.pszSaveAs != 0;
            // Must be ready before the close, which stays inside the modal dialog until it is
            // answered.
            SaveDialogDriver dialog(bTyped ? folder.File(c.pszSaveAs) : "");
            pDoc->OnCloseDocument();
            EXPECT_EQ(c.pszSaveAs != nullptr, dialog.Answered());
        }
        ASSERT_LE(nSeen + 1, boxes.Seen().size());
        // nSeen is the index of this case's first box: with 5 seen before the last case, the
        // question is at 5 and the error at 6.
        const auto& question = boxes.Seen()[nSeen];
        EXPECT_EQ("You have not saved the trace log file.\n Would you like to save it?", question.text);
        // With only Yes and No, the question offers no way to call off the close.
        EXPECT_EQ((std::vector<int>{IDYES, IDNO}), question.buttons);
        if (c.pszMessage != nullptr) {
            ASSERT_EQ(nSeen + 2, boxes.Seen().size());
            EXPECT_EQ(c.pszMessage, boxes.Seen().back().text);
        }
        for (const char* pszName : {"trc0000.log", "call.log"}) {
            // Both names are checked in every case, so a rename must also have removed the old
            // name.
            const bool bKept = c.pszKept != nullptr && lstrcmpiA(c.pszKept, pszName) == 0;
            EXPECT_EQ(bKept, LogExists(pszName)) << pszName;
        }
        if (c.pszKept != nullptr) {
            std::string bytes;
            ASSERT_TRUE(support::ReadFile(folder.File(c.pszKept), bytes));
            EXPECT_GT(bytes.size(), 52u) << "the log with its records";
        }
        // One folder serves all the cases. A log left behind would give the next document another
        // number, as the re-open test shows with trc0001.log.
        for (const char* pszName : {"trc0000.log", "call.log", "other.log"}) DeleteFileA(folder.File(pszName).c_str());
    }
}

}  // namespace
