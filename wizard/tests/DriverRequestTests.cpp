// The request layer as the simulated driver received it: register, open, the messages, teardown.
#include <cstring>

#include "DriverFixture.h"
#include "TevWire.h"

using namespace wizard_test;

namespace {

// Widens each character to a 16-bit unit, the form SetAdapters takes, and leaves out the
// terminating zero, so the vector is exactly as long as the text.
std::vector<uint16_t> Name(const char* text) { return std::vector<uint16_t>(text, text + strlen(text)); }

// Calls StartSession directly, because OpenSession would clear the log that this test reads.
// Opening takes four requests: register, open, then GsmOpen as a send and the receive of its
// reply.
TEST_F(DriverTest, OpenRegistersOpensAndExchangesGsmOpen) {
    adapter.StartSession();
    ASSERT_TRUE(adapter.m_sessionOpen);
    EXPECT_EQ(1u, adapter.m_adapterCount);
    ZavSimLog log = sim.Log();
    ASSERT_EQ(4u, log.count);
    const uint32_t requests[] = {ZAV_REQ_REGISTER, ZAV_REQ_OPEN, ZAV_REQ_SEND, ZAV_REQ_RECEIVE};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(requests[i], log.entries[i].request) << i;
    EXPECT_EQ(TevOpGsmOpen, log.entries[2].opcode);
    EXPECT_EQ(2, log.entries[2].channel);
    EXPECT_EQ(0u, log.entries[2].replyStatus) << "GsmOpen as the driver wants it";
    EXPECT_EQ(adapter.m_session, log.entries[2].session);
    EXPECT_EQ(adapter.m_adapterHandle, log.entries[2].adapterHandle);
    EXPECT_EQ(1u, sim.Status().gsmOpen);
    // Opening asks for no line status, so the remembered summary is 3, the value that
    // GetLineSummary also gives when the status is unknown.
    EXPECT_EQ(3, adapter.m_lastLineSummary);
}

TEST_F(DriverTest, OnlyTheFirstListedAdapterIsOpened) {
    // Each adapter's line in a state of its own, so that the answer tells which one was opened.
    const struct { uint8_t lineState; const char* text; } lines[] = {
        {3, "Layer 3 active for all configured links"}, {0, "Layer 1 inactive"}, {2, "Layer 2 active for all configured links"}};
    for (uint32_t index = 0; index < 3; ++index) {
        ZavSimCommand command = {};
        command.command = ZAV_SIM_SET_LINE;
        command.adapter = index;
        command.u.line = {ZAV_SIM_ANY, lines[index].lineState, 0, ZAV_SIM_FOLLOW, 0};
        ASSERT_EQ(0u, sim.Sim(command)) << index;
    }
    // Also a name of 20 characters, which fills its slot without a terminating zero.
    for (const char* first : {"FIRST", "ABCDEFGHIJKLMNOPQRST"}) {
        SCOPED_TRACE(first);
        ASSERT_EQ(0u, sim.SetAdapters(3, {Name(first), Name("SECOND"), Name("THIRD")}));
        // A new adapter object for each round; the fixture's own stays closed, so the totals of
        // one in the driver's status belong to this object.
        TestAdapter other;
        other.StartSession();
        EXPECT_TRUE(other.m_sessionOpen);
        EXPECT_EQ(3u, other.m_adapterCount);
        EXPECT_EQ(1u, sim.Status().openAdapters);
        EXPECT_EQ(1u, sim.Status().gsmOpen) << "the first adapter's own session";
        CString errorText, text;
        // Index 0 was put in line state 3, which comes back as summary 2 with the layer 3 text.
        // Either of the other two texts would mean that the second or third adapter had been
        // opened.
        EXPECT_EQ(2, other.GetLineSummary(errorText, 2, 5, &text, nullptr, nullptr, nullptr, nullptr, nullptr));
        EXPECT_STREQ(lines[0].text, text);
        other.Close();
        EXPECT_EQ(0u, sim.Status().openAdapters);
    }
}

// A request that the driver answers later, within the time-out, counts as answered: its own
// result, no box, the session kept.
TEST_F(DriverTest, RequestAnsweredAfterAWaitGivesItsOwnResult) {
    // One exchange is a send and a receive, and each of them is held once with success and once
    // with failure. A late success gives summary 2 and the driver's text; a late failure gives 3,
    // unknown, and not the 4 of a time-out.
    const struct { uint32_t request; bool fails; int summary; const char* text; } cases[] = {
        {ZAV_REQ_SEND, false, 2, "Layer 3 active for all configured links"},
        {ZAV_REQ_RECEIVE, false, 2, "Layer 3 active for all configured links"},
        {ZAV_REQ_SEND, true, 3, "Unable to determine status"},
        {ZAV_REQ_RECEIVE, true, 3, "Unable to determine status"},
    };
    // The rules below hold a request for 400 ms, longer than the fixture's 300 ms, so with the
    // short time-out these cases would end as time-outs.
    TevSetRequestTimeout(programTimeout);
    OpenSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.request == ZAV_REQ_SEND ? "send" : "receive")
                                        << (c.fails ? " failing" : " succeeding"));
        // Starts the case afresh while the session opened above stays registered;
        // ExpectSessionKept still finds it at the end of the round.
        ASSERT_EQ(0u, sim.Reset());
        ASSERT_EQ(0u, sim.AddRule(c.request, TevOpLineGetStatus, ZAV_ACT_HOLD, 400, 1));
        // A failing case carries both rules for the same request, so it is held first and then
        // completed with the error.
        if (c.fails) {
            ASSERT_EQ(0u, sim.AddRule(c.request, TevOpLineGetStatus, ZAV_ACT_FAIL, ZAV_NT_DEVICE_NOT_READY, 1));
        }
        CString errorText, text;
        const DWORD start = GetTickCount();
        EXPECT_EQ(c.summary, adapter.GetLineSummary(errorText, 2, 5, &text, nullptr, nullptr, nullptr, nullptr, nullptr));
        // The 50 ms below the hold of 400 allow for the coarse steps of GetTickCount, typically 10
        // to 16 ms. The unsigned subtraction stays right even if the counter wraps.
        EXPECT_GE(GetTickCount() - start, 350u) << "the request was held";
        EXPECT_STREQ(c.text, text);
        EXPECT_TRUE(boxes.Seen().empty());
        ExpectSessionKept();
        EXPECT_EQ(0u, TevOutstandingRequests());
    }
}

// Registration succeeds and only the open is refused, so the adapter has to undo the registration:
// no session may remain in the driver. Unlike a failed registration, this shows no box.
TEST_F(DriverTest, RefusedOpenUnregistersWithoutAMessage) {
    ASSERT_EQ(0u, sim.SetAdapters(0, {}));  // the first slot is empty: no such adapter
    adapter.StartSession();
    EXPECT_FALSE(adapter.m_sessionOpen);
    EXPECT_EQ(0u, sim.Status().sessions);
    EXPECT_TRUE(boxes.Seen().empty());
    CString errorText;
    EXPECT_EQ(3, adapter.GetLineSummary(errorText, 2, 5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The failure that the driver reports picks the text: not supported and invalid handle count as no
// communication at all, while access denied is reported as a failed registration.
TEST_F(DriverTest, FailedRegistrationNamesItsCause) {
    const struct { uint32_t ntStatus; const char* text; } cases[] = {
        {ZAV_NT_NOT_SUPPORTED, "Cannot open communication with the driver."},
        {ZAV_NT_INVALID_HANDLE, "Cannot open communication with the driver."},
        {ZAV_NT_ACCESS_DENIED, "Cannot register with the driver."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(0u, sim.Reset());
        ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_REGISTER, ZAV_SIM_ANY, ZAV_ACT_FAIL, c.ntStatus));
        // The responder keeps the boxes of earlier cases, so each case compares with the count
        // before it: 0, 1 and 2.
        const size_t before = boxes.Seen().size();
        // Queued before StartSession, because a message box is modal and the call returns only
        // once the box is answered.
        boxes.Answer(IDOK);
        TestAdapter other;
        other.StartSession();
        EXPECT_FALSE(other.m_sessionOpen);
        ASSERT_EQ(before + 1, boxes.Seen().size());
        EXPECT_EQ(c.text, boxes.Seen().back().text);
        EXPECT_EQ("Error", boxes.Seen().back().caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), boxes.Seen().back().icon);
    }
}

// With one terminal only the first link is configured. ApplyConfig takes the SPID before the
// directory number and the sub-address, which the expectations below tell apart.
TEST_F(DriverTest, LinkSetConfigAsTheDriverReceivedIt) {
    OpenSession();
    ASSERT_TRUE(adapter.ApplyConfig(1, 5, "5551234567", "5551234", "", "", "", ""));
    ZavSimConfig config = sim.Config();
    ASSERT_EQ(1u, config.links[0].count);
    EXPECT_EQ(0u, config.links[1].count);
    EXPECT_EQ(16, config.links[0].headerLength);
    EXPECT_EQ(44, config.links[0].dataLength);
    TevMessage expected = TevLinkSetConfigMessage(1, "5551234567", "5551234", "");
    // The length is settled first, 16 bytes of header and 44 of data making 60, because memcmp
    // then reads 60 bytes from the expected message.
    ASSERT_EQ(60u, expected.bytes.size());
    EXPECT_EQ(0, memcmp(expected.bytes.data(), config.links[0].message, 60));
    EXPECT_EQ(1u, config.links[0].valid);
    EXPECT_STREQ("5551234", config.links[0].directoryNumber);
    EXPECT_STREQ("", config.links[0].subAddress);
    EXPECT_STREQ("5551234567", config.links[0].spid);
    EXPECT_EQ(1u, config.lineCount);
    EXPECT_EQ(5u, config.switchStyle);
    EXPECT_EQ(4, config.dataLength);
}

// With two terminals each link message goes out twice. The settings are sent between disable and
// enable, so the line is down while they change.
TEST_F(DriverTest, ApplyRunsTheWholeSequenceInOrder) {
    OpenSession();
    ASSERT_TRUE(adapter.ApplyConfig(2, 8, "555123401", "5551234", "1", "555567801", "5555678", "22"));
    const std::vector<uint32_t> expected = {TevOpLineGetStatus, TevOpLinkGetStatus, TevOpLinkGetStatus,
                                            TevOpLineDisable,   TevOpLineSetConfig, TevOpLinkSetConfig,
                                            TevOpLinkSetConfig, TevOpLineEnable};
    EXPECT_EQ(expected, sim.SentOpcodes());
    ZavSimLog log = sim.Log();
    ASSERT_EQ(16u, log.count) << "every message is followed by the receive of its reply";
    // Eight messages give 16 entries: even indexes are sends, whose reply status is checked too,
    // and odd ones are receives.
    for (uint32_t i = 0; i < log.count; ++i) {
        EXPECT_EQ(i % 2 ? ZAV_REQ_RECEIVE : ZAV_REQ_SEND, log.entries[i].request) << i;
        if (i % 2 == 0) {
            EXPECT_EQ(0u, log.entries[i].replyStatus) << i;
        }
    }
    ZavSimConfig config = sim.Config();
    EXPECT_EQ(8u, config.switchStyle);
    EXPECT_STREQ("5555678", config.links[1].directoryNumber);
    EXPECT_STREQ("22", config.links[1].subAddress);
    EXPECT_STREQ("555567801", config.links[1].spid);
    EXPECT_EQ(ZAV_LINE_ACTIVE, sim.Status().condition);
}

// The excessive length stops the apply only when the link's turn comes, after the status requests,
// the disable and LineSetConfig have gone out. Neither LinkSetConfig nor LineEnable follows, and
// the session stays open.
TEST_F(DriverTest, TooLongLinkConfigurationIsNotSent) {
    OpenSession();
    std::string text(100, '5');
    EXPECT_FALSE(adapter.ApplyConfig(1, 5, text.c_str(), text.c_str(), text.c_str(), "", "", ""));
    const std::vector<uint32_t> expected = {TevOpLineGetStatus, TevOpLinkGetStatus, TevOpLineDisable,
                                            TevOpLineSetConfig};
    EXPECT_EQ(expected, sim.SentOpcodes());
    ExpectSessionKept();
}

// The teardown undoes the opening in reverse: GsmClose and its reply, then close, then unregister.
// OpenSession has cleared the log, so these are entries 0 to 3.
TEST_F(DriverTest, CloseTearsTheSessionDown) {
    OpenSession();
    adapter.Close();
    EXPECT_FALSE(adapter.m_sessionOpen);
    ZavSimLog log = sim.Log();
    ASSERT_EQ(4u, log.count);
    EXPECT_EQ(TevOpGsmClose, log.entries[0].opcode);
    EXPECT_EQ(ZAV_REQ_RECEIVE, log.entries[1].request);
    EXPECT_EQ(ZAV_REQ_CLOSE, log.entries[2].request);
    EXPECT_EQ(ZAV_REQ_UNREGISTER, log.entries[3].request);
    EXPECT_EQ(0u, sim.Status().sessions);
    EXPECT_EQ(0u, sim.Status().openAdapters);
    adapter.Close();
    EXPECT_EQ(4u, sim.Log().count) << "no second teardown";
}

// Close goes on to the close and unregister requests only once it has the reply to GsmClose. When
// that receive fails, the log ends at two entries and the driver keeps both the adapter and the
// session.
TEST_F(DriverTest, UnreceivableGsmCloseReplyLeavesTheSessionRegistered) {
    OpenSession();
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_RECEIVE, TevOpGsmClose, ZAV_ACT_FAIL, ZAV_NT_DEVICE_NOT_READY));
    adapter.Close();
    EXPECT_EQ(1u, sim.Status().sessions);
    EXPECT_EQ(1u, sim.Status().openAdapters);
    EXPECT_EQ(2u, sim.Log().count);
}

// Without OpenSession each of the three calls gives its own fallback, summary 3, call status 0 and
// FALSE, and no status picture is set.
TEST_F(DriverTest, WithoutASessionNothingIsSent) {
    CString errorText, text;
    EXPECT_EQ(3, adapter.GetLineSummary(errorText, 2, 5, &text, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, adapter.GetCallStatus(2));
    EXPECT_FALSE(adapter.ApplyConfig(1, 5, "", "", "", "", "", ""));
    EXPECT_EQ(0u, sim.Log().total);
    EXPECT_TRUE(adapter.pictures.empty());
}

// The real wait: a reply that never comes costs 10 000 ms, one box, and the session.
TEST_F(DriverTest, UnansweredReceiveWaitsTenSecondsAndLosesTheDriver) {
    TevSetRequestTimeout(programTimeout);
    OpenSession();
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_RECEIVE, TevOpLineGetStatus, ZAV_ACT_NEVER, 0, 1));
    boxes.Answer(IDOK);
    CString errorText;
    const DWORD start = GetTickCount();
    EXPECT_EQ(4, adapter.GetLineSummary(errorText, 2, 5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    const DWORD waited = GetTickCount() - start;
    // The lower bound leaves 100 ms for coarse ticks; the upper one leaves room for answering the
    // box and for the teardown.
    EXPECT_GE(waited, 9900u);
    EXPECT_LT(waited, 14000u);
    ExpectTimeoutBoxes(1);
    ExpectTornDown();
    EXPECT_EQ(std::vector<int>{4}, adapter.pictures);
    // Taken after the teardown, so its requests are already counted. The second call must add
    // none, and it gives 3, unknown, instead of 4, timed out.
    const uint32_t total = sim.Log().total;
    EXPECT_EQ(3, adapter.GetLineSummary(errorText, 2, 5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(total, sim.Log().total) << "a lost driver is not asked again";
}

// An unanswered send fails the apply but keeps the session, whereas an unanswered receive costs
// it. The request stays outstanding until Close ends the session, when the count falls from 1 to
// 0.
TEST_F(DriverTest, UnansweredSendEndsTheApplyAfterTenSecondsWithoutTeardown) {
    TevSetRequestTimeout(programTimeout);
    OpenSession();
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_SEND, TevOpLineDisable, ZAV_ACT_NEVER, 0, 1));
    boxes.Answer(IDOK);
    const DWORD start = GetTickCount();
    EXPECT_FALSE(adapter.ApplyConfig(1, 5, "", "", "", "", "", ""));
    const DWORD waited = GetTickCount() - start;
    EXPECT_GE(waited, 9900u);
    EXPECT_LT(waited, 14000u);
    ExpectTimeoutBoxes(1);
    ExpectSessionKept();
    EXPECT_EQ(1u, TevOutstandingRequests()) << "the driver still holds the request";
    adapter.Close();
    EXPECT_EQ(0u, TevOutstandingRequests());
}

}  // namespace
