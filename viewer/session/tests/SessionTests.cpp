// The session with the status library against the running driver: register, choose, open,
// close; the requests and their answers, refusals and time-outs.
#include "DriverClient.h"
#include "MessageBoxResponder.h"
#include "TempFolder.h"
#include "TestSession.h"

#include "CWinApp.h"

#include <gtest/gtest.h>

#include <cstring>

using driver_test::DriverClient;

namespace {

// The driver's adapters: count and names, as simulation control sets them.
ZavSimAdapters Adapters(uint32_t count, std::vector<std::wstring> names) {
    // Zeroing the whole record ends each shorter name with a zero. The count is stored as given
    // and not checked against the names, so a test can report ten adapters while naming eight.
    ZavSimAdapters adapters = {};
    adapters.count = count;
    // Names beyond the slots and characters beyond a slot's width are dropped. A name exactly as
    // long as its slot is stored without a closing zero, which the choice test relies on.
    for (size_t i = 0; i < names.size() && i < ZAV_SIM_MAX_ADAPTERS; ++i)
        for (size_t c = 0; c < names[i].size() && c < ZAV_SIM_NAME_CHARS; ++c)
            adapters.names[i][c] = static_cast<uint16_t>(names[i][c]);
    return adapters;
}

// Each test gets a reset driver and a temporary folder as its current directory. The sessions are
// locals of the test bodies, so they are destroyed before TearDown runs and before the fixture's
// driver client and folder go.
class Session : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against an
        // absent driver or one that was not reset.
        ASSERT_EQ(0u, driver.OpenDevice()) << "the driver zavuderez is not running";
        ASSERT_EQ(0u, driver.Reset());
        GetCurrentDirectoryA(MAX_PATH, m_szDirectory);
        SetCurrentDirectoryA(folder.Path().c_str());
    }
    // The directory is restored before the fixture's members are destroyed, because Windows does
    // not remove a folder that is still a process's current directory.
    void TearDown() override { SetCurrentDirectoryA(m_szDirectory); }
    void SetAdapters(const ZavSimAdapters& adapters) {
        ZavSimCommand c = {};
        c.command = ZAV_SIM_SET_ADAPTERS;
        c.u.adapters = adapters;
        ASSERT_EQ(0u, driver.Sim(c));
    }
    // ASSERT_TRUE returns from this helper only. After a failed open the test is marked as failed,
    // but its body goes on with a session that is not open.
    void Open(TestSession& session) {
        CString strError;
        ASSERT_TRUE(session.RegisterAndOpen(strError)) << static_cast<const char*>(strError);
    }
    // The total keeps running, so tests take it before and after a call and compare the
    // difference.
    uint32_t RequestsSoFar() { return driver.Log().total; }

    CWinApp app{"Lumaro"};
    support::TempFolder folder;
    DriverClient driver;
    support::MessageBoxResponder boxes;
    char m_szDirectory[MAX_PATH] = {};
};

// With a single adapter the session takes index 0 without calling ChooseAdapter, so nChoices stays
// 0. The adapter number is the digits of the name: "ZAVUDEREZ1" gives "1".
TEST_F(Session, OneAdapterOpensWithoutAChoiceAndClosesAgain) {
    TestSession session;
    Open(session);
    EXPECT_EQ(0, session.nChoices);
    EXPECT_EQ(0, session.GetChosenAdapter());
    EXPECT_STREQ("ZAVUDEREZ1", session.strPathName);
    EXPECT_STREQ("1", session.GetAdapterNumber());
    ASSERT_NE(nullptr, session.Exchange());
    // The exchange block must carry the handle of the log this session created, since the library
    // appends its records through it.
    EXPECT_EQ(session.log.m_hFile, session.Exchange()->hTraceLog);
    EXPECT_EQ(1u, session.Exchange()->bActive);
    EXPECT_EQ(1u, driver.Status().gsmOpen);

    CString strError;
    EXPECT_TRUE(session.CloseDevice(strError));
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(nullptr, session.Exchange());
    const ZavSimStatus status = driver.Status();
    EXPECT_EQ(0u, status.openAdapters);
    EXPECT_EQ(0u, status.sessions) << "the session is unregistered";
    // The second close returns FALSE because no session is left, not because a close failed.
    EXPECT_FALSE(session.CloseDevice(strError)) << "closing twice does nothing";
}

// Each case sets the driver's adapters, answers the choice with nChoice and checks what was
// offered and what the session kept. In "a name filling its slot" the 20 characters are cut to 19
// to make room for the zero, so the name ends in 1234 and so does the adapter number. In "ten
// reported, eight held" the count is cut to 8, and index 7, the last slot, gives "A8" and number
// "8".
TEST_F(Session, TwoOrMoreAdaptersAreOfferedForAChoice) {
    struct Case {
        const char* pszName;
        uint32_t nCount;
        std::vector<std::wstring> names;
        int nChoice;
        bool bOpens;
        std::vector<std::string> offered;
        const char* pszPathName;
        const char* pszNumber;
    };
    const std::wstring kLong = L"ADAPTER NUMBER 12345";  // 20 characters, no room for the zero
    const Case cases[] = {
        {"the second chosen", 2, {L"ZAVUDEREZ1", L"CARD B2"}, 1, true,
         {"ZAVUDEREZ1", "CARD B2"}, "CARD B2", "2"},
        {"no digits", 2, {L"ZAVUDEREZ1", L"SECOND"}, 1, true, {"ZAVUDEREZ1", "SECOND"}, "SECOND", ""},
        {"cancelled", 2, {L"ZAVUDEREZ1", L"CARD B2"}, -1, false, {"ZAVUDEREZ1", "CARD B2"}, "", ""},
        {"a name filling its slot", 2, {L"ZAVUDEREZ1", kLong}, 1, true,
         {"ZAVUDEREZ1", "ADAPTER NUMBER 1234"}, "ADAPTER NUMBER 1234", "1234"},
        {"ten reported, eight held", 10,
         {L"ZAVUDEREZ1", L"A2", L"A3", L"A4", L"A5", L"A6", L"A7", L"A8"}, 7, true,
         {"ZAVUDEREZ1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}, "A8", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetAdapters(Adapters(c.nCount, c.names));
        TestSession session;
        session.nChoice = c.nChoice;
        CString strError;
        EXPECT_EQ(c.bOpens ? TRUE : FALSE, session.RegisterAndOpen(strError));
        // The text stays empty in the cancelled case too, where the result is FALSE, so a caller
        // must not take an empty text as success.
        EXPECT_TRUE(strError.IsEmpty());
        EXPECT_EQ(1, session.nChoices);
        EXPECT_EQ(c.offered, session.offered);
        EXPECT_EQ(c.nCount > 8 ? 8u : c.nCount, session.GetAdapterCount());
        EXPECT_STREQ(c.pszPathName, session.strPathName);
        EXPECT_STREQ(c.pszNumber, session.GetAdapterNumber());
        // A cancelled choice leaves the index at -1, its value before any choice.
        EXPECT_EQ(c.bOpens ? c.nChoice : -1, session.GetChosenAdapter());
        // Read while this case's session still exists, so an opened one counts as 1. The value
        // would be higher if the session of an earlier case had outlived its loop pass.
        EXPECT_EQ(c.bOpens ? 1u : 0u, driver.Status().sessions)
            << "a cancelled choice leaves no registration behind";
    }
    EXPECT_TRUE(boxes.Seen().empty()) << "a cancelled choice shows nothing";
}

// A refused open differs from a refused registration: it returns FALSE with an empty text, and the
// registration already made has to be undone.
TEST_F(Session, ARefusedOpenReportsNothingAndLeavesNoSession) {
    // The first slot is opened whatever is chosen; with it empty, the driver knows no such name.
    SetAdapters(Adapters(2, {L"", L"CARD B2"}));
    TestSession session;
    // Index 1 names a valid adapter, so the refusal can only come from the empty first slot.
    session.nChoice = 1;
    CString strError;
    EXPECT_FALSE(session.RegisterAndOpen(strError));
    EXPECT_TRUE(strError.IsEmpty());
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(nullptr, session.Exchange());
    const ZavSimStatus status = driver.Status();
    EXPECT_EQ(0u, status.openAdapters);
    EXPECT_EQ(0u, status.sessions) << "the registration is ended";
}

// The comments beside the cases give the Win32 error that each driver status turns into. Errors 50
// and 6 share the text that is also shown when the driver is absent, while 5 has a text of its
// own.
TEST_F(Session, RegisterRefusalsGiveTheirTexts) {
    struct Case {
        uint32_t nNtStatus;
        const char* pszError;
    };
    const Case cases[] = {
        {ZAV_NT_NOT_SUPPORTED, "Cannot open communication with the driver."},  // 50
        {ZAV_NT_INVALID_HANDLE, "Cannot open communication with the driver."},  // 6
        {ZAV_NT_ACCESS_DENIED, "Could not register with the driver."},           // 5
    };
    for (const Case& c : cases) {
        ASSERT_EQ(0u, driver.Reset());
        ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_REGISTER, ZAV_SIM_ANY, ZAV_ACT_FAIL, c.nNtStatus, 1));
        TestSession session;
        CString strError;
        EXPECT_FALSE(session.RegisterAndOpen(strError));
        EXPECT_STREQ(c.pszError, strError);
        EXPECT_FALSE(session.IsOpen());
    }
}

TEST_F(Session, LineStatusTextsFollowTheLine) {
    struct Case {
        const char* pszName;
        // ZAV_SIM_FOLLOW leaves a state to the simulated line; another value replaces it in the
        // answer.
        uint8_t nLineState, nL1;  // overrides, or ZAV_SIM_FOLLOW
        int nLinkCount;
        const char* texts[6];
    };
    // The texts are in the order of GetLineStatus's buffers: line, layer 1, then layers 2 and 3 of
    // link 1 and of link 2. States 4 and 8 have no text of their own and give the "unknown" texts,
    // yet the call still returns TRUE.
    const Case cases[] = {
        {"active, two links", ZAV_SIM_FOLLOW, ZAV_SIM_FOLLOW, 2,
         {"Layer 3 active for all configured links", "Activated", "Multiple frame established",
          "Layer 3 active", "Multiple frame established", "Layer 3 active"}},
        {"one link", ZAV_SIM_FOLLOW, ZAV_SIM_FOLLOW, 1,
         {"Layer 3 active for all configured links", "Activated", "Multiple frame established",
          "Layer 3 active", "Link not configured", "Link not configured"}},
        {"states outside the tables", 4, 8, 1,
         {"Status unknown", "State unknown", "Multiple frame established", "Layer 3 active",
          "Link not configured", "Link not configured"}},
    };
    TestSession session;
    Open(session);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(0u, driver.SetLine(ZAV_SIM_ANY, c.nLineState, ZAV_SIM_FOLLOW, c.nL1));
        const uint32_t before = RequestsSoFar();
        char texts[6][kStatusTextSize];
        CString strError;
        EXPECT_TRUE(session.GetLineStatus(strError, c.nLinkCount, texts[0], texts[1], texts[2],
                                          texts[3], texts[4], texts[5]));
        for (int i = 0; i < 6; ++i) EXPECT_STREQ(c.texts[i], texts[i]) << "text " << i;
        // Each request: a send and a receive.
        EXPECT_EQ(uint32_t(c.nLinkCount == 2 ? 6 : 4), RequestsSoFar() - before);
    }
}

// Only the link request is made to fail, with answer status 9. The line request before it
// succeeds, yet its two texts keep their first filling, so a caller never gets a mix of real
// states and failure texts.
TEST_F(Session, AFailedLinkAnswerKeepsAllSixFillings) {
    TestSession session;
    Open(session);
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, 0x8900, ZAV_ACT_REPLY_STATUS, 9));
    char texts[6][kStatusTextSize];
    CString strError;
    // The sixth buffer is null to show that a missing buffer is skipped; the loop below therefore
    // stops before texts[5].
    EXPECT_FALSE(session.GetLineStatus(strError, 2, texts[0], texts[1], texts[2], texts[3],
                                       texts[4], nullptr));
    EXPECT_STREQ("TevLinkGetStatus Response 9", strError);
    EXPECT_STREQ("Unable to determine status", texts[0]);
    EXPECT_STREQ("Unable to determine state", texts[1]);
    for (int i = 2; i < 5; ++i) EXPECT_STREQ("Unable to determine link state", texts[i]);
    EXPECT_TRUE(session.IsOpen());
}

TEST_F(Session, StatisticsAreCopiedAndZeroed) {
    TestSession session;
    Open(session);
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));
    CString strError;
    ASSERT_TRUE(session.GetLinkStatistics(strError, 1));
    // The reference stays good through the later calls because the session refills and zeroes the
    // same holder object.
    const CLinkStats& link = *session.GetLinkStats(1);
    EXPECT_EQ(260u, link.m_nMTU);
    EXPECT_EQ(5u, link.m_nInPackets);
    EXPECT_EQ(5u, link.m_nOutPacketTotal);
    EXPECT_EQ('L', link.m_nLinkType);
    // Only link 1 was asked for, so the holder of link 2 still has its initial zero.
    EXPECT_EQ(0u, session.GetLinkStats(2)->m_nInPackets);
    ASSERT_TRUE(session.ZeroLinkStatistics(strError, 1));
    EXPECT_EQ(0u, link.m_nMTU) << "the holder is zeroed";
    // Asking again is needed to tell the two effects apart: the zeroed holder alone would not show
    // that the adapter's counters were cleared.
    ASSERT_TRUE(session.GetLinkStatistics(strError, 1));
    EXPECT_EQ(0u, link.m_nInPackets) << "and so are the adapter's counters";

    ASSERT_TRUE(session.GetLineStatistics(strError));
    EXPECT_EQ('K', session.GetLineStats()->m_nInterfaceType);
    ASSERT_TRUE(session.ZeroLineStatistics(strError));
    EXPECT_EQ(0, session.GetLineStats()->m_nInterfaceType);
    EXPECT_TRUE(strError.IsEmpty());
}

// A refused call and an answer with a bad status have separate labels, and most labels end in the
// error or status number: "Tev Trace Control Enable 50" is a refusal, "Tev Trace Control Enable
// Response 7" an answer. The refused disable has no number. Both failures of the link statistics
// end the session; the other failures listed leave it open.
TEST_F(Session, RefusedCallsAndAnswerStatusesGiveTheirLabels) {
    struct Case {
        const char* pszName;
        uint32_t nOpcode;
        uint32_t nAction, nValue;
        std::function<BOOL(TestSession&, CString&)> request;
        const char* pszError;
        bool bStaysOpen;
    };
    auto statistics = [](TestSession& s, CString& e) { return s.GetLineStatistics(e); };
    auto link1 = [](TestSession& s, CString& e) { return s.GetLinkStatistics(e, 1); };
    const Case cases[] = {
        {"enable answered 7", 0x9800, ZAV_ACT_REPLY_STATUS, 7,
         [](TestSession& s, CString& e) { return s.TraceEnable(e); },
         "Tev Trace Control Enable Response 7", true},
        {"enable refused", 0x9800, ZAV_ACT_FAIL, ZAV_NT_NOT_SUPPORTED,
         [](TestSession& s, CString& e) { return s.TraceEnable(e); }, "Tev Trace Control Enable 50",
         true},
        {"disable refused", 0x9900, ZAV_ACT_FAIL, ZAV_NT_ACCESS_DENIED,
         [](TestSession& s, CString& e) { return s.TraceDisable(e); }, "Tev Trace Control Disable",
         true},
        {"line statistics answered 3", 0x9A00, ZAV_ACT_REPLY_STATUS, 3, statistics,
         "Tev TevLineGetStatistics 3", true},
        {"line statistics refused", 0x9A00, ZAV_ACT_FAIL, ZAV_NT_NOT_SUPPORTED, statistics,
         "Tev TevLineGetStatistics 50", true},
        {"link statistics answered 4", 0x9B00, ZAV_ACT_REPLY_STATUS, 4, link1,
         "Tev TevLinkGetStatistics 4", false},
        {"link statistics refused", 0x9B00, ZAV_ACT_FAIL, ZAV_NT_NOT_SUPPORTED, link1,
         "Tev TevLinkGetStatistics 50", false},
        {"zero line answered 2", 0x9C00, ZAV_ACT_REPLY_STATUS, 2,
         [](TestSession& s, CString& e) { return s.ZeroLineStatistics(e); },
         "TevLineZeroStatistics Response 2", true},
        {"zero link refused", 0x9D00, ZAV_ACT_FAIL, ZAV_NT_ACCESS_DENIED,
         [](TestSession& s, CString& e) { return s.ZeroLinkStatistics(e, 2); },
         "Tev TevLinkZeroStatistics 5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(0u, driver.Reset());
        TestSession session;
        Open(session);
        // The rule is added after Open, so it cannot disturb the requests made while opening.
        ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, c.nOpcode, c.nAction, c.nValue, 1));
        CString strError;
        EXPECT_FALSE(c.request(session, strError));
        EXPECT_STREQ(c.pszError, strError);
        EXPECT_EQ(c.bStaysOpen, session.IsOpen() != FALSE);
    }
}

// Every request checks for an open session first and returns FALSE without a text or a driver
// request. GetLineStatus still fills its buffer before that, so the caller has something to
// display.
TEST_F(Session, WithoutASessionNothingIsSent) {
    TestSession session;  // never opened
    const uint32_t before = RequestsSoFar();
    CString strError;
    char text[kStatusTextSize];
    EXPECT_FALSE(session.TraceEnable(strError));
    EXPECT_FALSE(session.TraceDisable(strError));
    EXPECT_FALSE(session.GetLineStatus(strError, 2, text, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_STREQ("Unable to determine status", text);
    EXPECT_FALSE(session.GetLineStatistics(strError));
    EXPECT_FALSE(session.GetLinkStatistics(strError, 1));
    EXPECT_FALSE(session.ZeroLineStatistics(strError));
    EXPECT_FALSE(session.ZeroLinkStatistics(strError, 1));
    EXPECT_FALSE(session.CloseDevice(strError));
    EXPECT_TRUE(strError.IsEmpty());
    EXPECT_EQ(before, RequestsSoFar());
}

TEST_F(Session, TwoSessionsShareTheEventsAndEachGetsItsAnswers) {
    TestSession first, second;
    Open(first);
    Open(second);
    CString strError;
    char text[kStatusTextSize];
    // The order first, second, first makes each session wait on the shared events after the other
    // has used them. A signal left over from one session's answer would upset the next request.
    for (TestSession* session : {&first, &second, &first}) {
        EXPECT_TRUE(session->GetLineStatus(strError, 1, text, nullptr, nullptr, nullptr, nullptr,
                                           nullptr));
        EXPECT_STREQ("Layer 3 active for all configured links", text);
    }
    // Closing one session must leave the shared events usable for the other, and one adapter stays
    // open in the driver.
    EXPECT_TRUE(first.CloseDevice(strError));
    EXPECT_TRUE(second.GetLineStatistics(strError));
    EXPECT_EQ(1u, driver.Status().openAdapters);
}

// A request that is never answered: one wait of 10 s, the time-out message, the session ends
// and the close is not held up by the lost answer.
TEST_F(Session, AnUnansweredRequestEndsTheSessionAfterOneWait) {
    struct Case {
        const char* pszName;
        // The request to hold back: a send that never completes, or a receive that never brings
        // the answer. Both must end in the same way.
        uint32_t nRequest, nOpcode;
        std::function<BOOL(TestSession&, CString&)> request;
        const char* pszMessage;
    };
    const Case cases[] = {
        {"line status never received", ZAV_REQ_RECEIVE, 0x8800,
         [](TestSession& s, CString& e) {
             char text[kStatusTextSize];
             return s.GetLineStatus(e, 2, text, nullptr, nullptr, nullptr, nullptr, nullptr);
         },
         "LineGetStatus response timed out"},
        {"trace enable never sent", ZAV_REQ_SEND, 0x9800,
         [](TestSession& s, CString& e) { return s.TraceEnable(e); },
         "The device is not responding.\nThere is potential for loss of signal.\nPlease check the "
         "configuration."},
        {"trace disable never received", ZAV_REQ_RECEIVE, 0x9900,
         [](TestSession& s, CString& e) { return s.TraceDisable(e); },
         "TevLineTraceControlDisable response timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(0u, driver.Reset());
        TestSession session;
        Open(session);
        ASSERT_EQ(0u, driver.AddRule(c.nRequest, c.nOpcode, ZAV_ACT_NEVER, 0, 1));
        // The reply to the message box is set up before the request, because the box appears
        // inside the call and would otherwise hold it up.
        boxes.Answer(IDOK);
        // The list of seen boxes grows over the cases, so the check below is for one more than
        // before.
        const size_t seenBefore = boxes.Seen().size();
        CString strError;
        const DWORD start = GetTickCount();
        EXPECT_FALSE(c.request(session, strError));
        const DWORD elapsed = GetTickCount() - start;
        // The lower limit lies a little under 10000 ms because GetTickCount moves in steps of
        // several milliseconds. A second full wait would take the time to about 20000 ms, well
        // over the upper limit. The unsigned subtraction stays right when the tick count wraps.
        EXPECT_GE(elapsed, 9900u);
        EXPECT_LT(elapsed, 15000u) << "one wait, and a close that does not wait again";
        ASSERT_EQ(seenBefore + 1, boxes.Seen().size());
        EXPECT_EQ(c.pszMessage, boxes.Seen().back().text);
        EXPECT_TRUE(strError.IsEmpty()) << "the message box stands for the error text";
        EXPECT_FALSE(session.IsOpen());
        const ZavSimStatus status = driver.Status();
        EXPECT_EQ(0u, status.openAdapters);
        EXPECT_EQ(0u, status.heldRequests) << "the lost request was cancelled";
        // Counted after the close has sent its own requests, so the difference belongs to the
        // statistics call alone.
        const uint32_t before = RequestsSoFar();
        EXPECT_FALSE(session.GetLineStatistics(strError));
        EXPECT_EQ(before, RequestsSoFar()) << "nothing is sent after the session ended";
    }
}

}  // namespace
