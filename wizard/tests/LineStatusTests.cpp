// Line status, call activity and the apply sequence against the simulated adapter: every state
// combination that decides a result, and every failure and time-out of each exchange.
#include "DriverFixture.h"

using namespace wizard_test;

namespace {

// Drives the adapter's status, call and apply operations through a simulated driver and checks the
// returned code, the texts, the opcodes sent and whether the session survives. Most cases are
// table rows. The plain state and call tables run in a loop over one session, while the fault
// tables are parameterized, so that a row which tears its session down cannot disturb the next. A
// test opens the session first, then sets simulator state or adds a rule, and then makes the one
// call under test. AddFault turns a row's fault into such a rule for both the status and the apply
// tests.
struct Texts {
    CString line, activation, l2[2], l3[2];
};

// Passes text buffers for both links whatever linkCount is, so a test can also see what is written
// for a link that is not asked. The arguments go link by link, layer 2 then layer 3, which is why
// the arrays are not passed in one piece. The error text is dropped.
int Summary(TestAdapter& adapter, int linkCount, Texts& t) {
    CString errorText;
    return adapter.GetLineSummary(errorText, linkCount, 5, &t.line, &t.activation, &t.l2[0], &t.l3[0],
                                  &t.l2[1], &t.l3[1]);
}

// The suffix a stands for link 1 and b for link 2. Both links' values are set in the simulator
// even when links is 1, so such a row also shows that link 2's values have no effect.
struct StateCase {
    uint8_t lineState, layer3, l1;
    uint8_t l2a, l3a, l2b, l3b;
    int links;
    int summary;
    const char* line;
    const char* activation;
    const char* link1[2];
    const char* link2[2];
};
// The summary is not read off the line text. In the first row the line text says layer 1, yet the
// layer 3 indicator of 1 gives summary 2. The third row reaches 2 with the indicator at 0, and the
// fourth gives 0 although the indicator is 1, because the line is down.
const StateCase kStates[] = {
    {1, 1, 6, 6, 3, 6, 3, 2, 2, "Layer 1 active", "Activated",
     {"Multiple frame established", "Layer 3 active"}, {"Multiple frame established", "Layer 3 active"}},
    {2, 0, 6, 6, 0, 7, 1, 2, 1, "Layer 2 active for all configured links", "Activated",
     {"Multiple frame established", "Layer 3 inactive"}, {"Timer recovery", "Layer 3 initialization pending"}},
    {3, 0, 6, 6, 3, 0, 4, 1, 2, "Layer 3 active for all configured links", "Activated",
     {"Multiple frame established", "Layer 3 active"}, {"Link not configured", "Link not configured"}},
    {0, 1, 2, 0, 0, 0, 0, 2, 0, "Layer 1 inactive", "Deactivated",
     {"TEI unassigned", "Layer 3 inactive"}, {"TEI unassigned", "Layer 3 inactive"}},
    {4, 0, 9, 8, 5, 3, 2, 2, 1, "Status unknown", "State unknown",
     {"State unknown", "State unknown"}, {"TEI assigned", "Layer 3 initialization request retrying"}},
    {1, 0, 4, 1, 0, 2, 0, 1, 1, "Layer 1 active", "Identifying input",
     {"Assign awaiting TEI", "Layer 3 inactive"}, {"Link not configured", "Link not configured"}},
    // Only the indicator's value 1 counts as layer 3.
    {1, 2, 6, 6, 0, 0, 4, 1, 1, "Layer 1 active", "Activated",
     {"Multiple frame established", "Layer 3 inactive"}, {"Link not configured", "Link not configured"}},
};

TEST_F(DriverTest, SummaryAndTextsOfEachStateCombination) {
    OpenSession();
    // The rows share one session, so the check after the loop covers them together. A failed
    // ASSERT ends the whole test, while a failed EXPECT lets the later rows run.
    for (const auto& c : kStates) {
        SCOPED_TRACE(testing::Message() << "line state " << int(c.lineState) << ", layer 3 " << int(c.layer3)
                                        << ", links " << c.links);
        ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, c.lineState, c.layer3, c.l1));
        ASSERT_EQ(0u, sim.SetLink(1, c.l2a, c.l3a));
        ASSERT_EQ(0u, sim.SetLink(2, c.l2b, c.l3b));
        // New for each row, so that a text the adapter failed to write shows up empty instead of
        // passing with the previous row's text.
        Texts t;
        EXPECT_EQ(c.summary, Summary(adapter, c.links, t));
        EXPECT_STREQ(c.line, t.line);
        EXPECT_STREQ(c.activation, t.activation);
        EXPECT_STREQ(c.link1[0], t.l2[0]);
        EXPECT_STREQ(c.link1[1], t.l3[0]);
        EXPECT_STREQ(c.link2[0], t.l2[1]);
        EXPECT_STREQ(c.link2[1], t.l3[1]);
    }
    ExpectSessionKept();
}

TEST_F(DriverTest, OneLinkAsksOnlyTheLineAndLinkOne) {
    OpenSession();
    Texts t;
    Summary(adapter, 1, t);
    EXPECT_EQ((std::vector<uint32_t>{TevOpLineGetStatus, TevOpLinkGetStatus}), sim.SentOpcodes());
    ZavSimLog log = sim.Log();
    // Only two messages were sent, yet the link request is looked up at index 2: the log holds
    // more than the messages sent.
    EXPECT_EQ(TevAddress(1, 0), log.entries[2].address);
}

TEST_F(DriverTest, StatusPictureFollowsOnlyChanges) {
    OpenSession();
    Texts t;
    ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, 3, 1, 6));
    EXPECT_EQ(2, Summary(adapter, 2, t));
    // The same result again adds no picture, so the list below is {2, 0} and not {2, 2, 0}.
    EXPECT_EQ(2, Summary(adapter, 2, t));
    ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, 0, 0, 0));
    EXPECT_EQ(0, Summary(adapter, 2, t));
    EXPECT_EQ((std::vector<int>{2, 0}), adapter.pictures);
}

// One exchange of the status query breaks: which request, how, and what follows.
enum Fault { FailSend, FailReceive, TimeSend, TimeReceive };
// Shared by the status and the call tables. A link of 0 goes with the requests about the line
// itself. The teardown flag tells whether the query must end with the session closed or kept.
struct FaultCase {
    uint32_t opcode;
    uint32_t link;
    Fault fault;
    int summary;
    bool teardown;
};
// For the line and link 1 a failed request gives 3 and keeps the session, a send that times out
// gives 0 and a receive that times out gives 4, both with teardown. Link 2 differs: its failures
// and its send time-out give 0 and keep the session, and only its receive time-out matches the
// others.
const FaultCase kStatusFaults[] = {
    {TevOpLineGetStatus, 0, FailSend, 3, false},    {TevOpLineGetStatus, 0, FailReceive, 3, false},
    {TevOpLineGetStatus, 0, TimeSend, 0, true},     {TevOpLineGetStatus, 0, TimeReceive, 4, true},
    {TevOpLinkGetStatus, 1, FailSend, 3, false},    {TevOpLinkGetStatus, 1, FailReceive, 3, false},
    {TevOpLinkGetStatus, 1, TimeSend, 0, true},     {TevOpLinkGetStatus, 1, TimeReceive, 4, true},
    {TevOpLinkGetStatus, 2, FailSend, 0, false},    {TevOpLinkGetStatus, 2, FailReceive, 0, false},
    {TevOpLinkGetStatus, 2, TimeSend, 0, false},    {TevOpLinkGetStatus, 2, TimeReceive, 4, true},
};

// A failing ASSERT in here returns from this helper only; the calling test is marked as failed but
// runs on.
void AddFault(SimDriver& sim, uint32_t opcode, uint32_t link, Fault fault) {
    const bool send = fault == FailSend || fault == TimeSend;
    const bool never = fault == TimeSend || fault == TimeReceive;
    // A receive is matched by the reply it would take, and so by that reply's link.
    ASSERT_EQ(0u, sim.AddRule(send ? ZAV_REQ_SEND : ZAV_REQ_RECEIVE, opcode, never ? ZAV_ACT_NEVER : ZAV_ACT_FAIL,
                              never ? 0 : ZAV_NT_DEVICE_NOT_READY, 1, link));
}

// The fixture is built anew for each row, which the rows with a teardown depend on.
class StatusFault : public DriverTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StatusFault, EndsTheQueryAsItMust) {
    const FaultCase& c = GetParam();
    OpenSession();
    AddFault(sim, c.opcode, c.link, c.fault);
    const bool timed = c.fault == TimeSend || c.fault == TimeReceive;
    // Queued before the query, because the time-out box comes up while the query is still running.
    if (timed) boxes.Answer(IDOK);
    Texts t;
    EXPECT_EQ(c.summary, Summary(adapter, 2, t));
    // A fault on link 2 comes after the line and link 1 have answered, yet their texts are
    // expected to read as unknown too: a broken query shows no partial result.
    EXPECT_STREQ("Unable to determine status", t.line);
    EXPECT_STREQ("Unable to determine state", t.activation);
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ("Unable to determine link state", t.l2[i]);
        EXPECT_STREQ("Unable to determine link state", t.l3[i]);
    }
    if (timed) ExpectTimeoutBoxes(1);
    if (c.teardown) {
        ExpectTornDown();
    } else {
        ExpectSessionKept();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StatusFault, ::testing::ValuesIn(kStatusFaults));

// Indexed as calls[link - 1][call - 1]. The request count proves which links were asked, which the
// activity alone could not.
struct CallCase {
    uint8_t calls[2][2];
    int links;
    int activity;
    size_t callRequests;
};
// Two calls are asked per link, so two links make 4 requests. The second row still counts 4
// although link 2's first call is already active: finding one does not cut the query short.
const CallCase kCalls[] = {
    {{{0, 0}, {0, 0}}, 2, 0, 4},
    {{{0, 0}, {1, 0}}, 2, 1, 4},
    {{{0, 0}, {1, 0}}, 1, 0, 2},  // link 2 is not asked
    {{{0, 1}, {0, 0}}, 1, 1, 2},
};

TEST_F(DriverTest, CallActivityOverTheLinks) {
    OpenSession();
    for (const auto& c : kCalls) {
        // Without the reset the requests of the earlier rows would add to this row's count.
        ASSERT_EQ(0u, sim.Reset());
        for (uint32_t link = 1; link <= 2; ++link)
            for (uint32_t call = 1; call <= 2; ++call) ASSERT_EQ(0u, sim.SetCall(link, call, c.calls[link - 1][call - 1]));
        EXPECT_EQ(c.activity, adapter.GetCallStatus(c.links));
        auto sent = sim.SentOpcodes();
        EXPECT_EQ(c.callRequests, static_cast<size_t>(std::count(sent.begin(), sent.end(), TevOpCallGetStatus)));
    }
}

TEST_F(DriverTest, NoCallIsAskedBelowLayerThree) {
    OpenSession();
    // Line state 1 without the layer 3 indicator. The call set active below would give 1 if it
    // were asked, so the result 0 and the opcode list confirm each other.
    ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, 1, 0, 6));
    ASSERT_EQ(0u, sim.SetCall(1, 1, 1));
    EXPECT_EQ(0, adapter.GetCallStatus(2));
    EXPECT_EQ((std::vector<uint32_t>{TevOpLineGetStatus, TevOpLinkGetStatus, TevOpLinkGetStatus}), sim.SentOpcodes());
}

TEST_F(DriverTest, CallReplyWithAStatusMakesTheActivityUnknown) {
    OpenSession();
    ASSERT_EQ(0u, sim.SetCall(1, 1, 1));
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_SEND, TevOpCallGetStatus, ZAV_ACT_REPLY_STATUS, 7, 1));
    // The request itself succeeds here and only its reply carries a status. That gives 2, apart
    // from idle (0), active (1), a failed request (3) and a receive time-out (4).
    EXPECT_EQ(2, adapter.GetCallStatus(1));
}

// The same four outcomes as for link 1 in the status table; the summary field holds the call
// status here.
const FaultCase kCallFaults[] = {
    {TevOpCallGetStatus, 1, FailSend, 3, false},
    {TevOpCallGetStatus, 1, FailReceive, 3, false},
    {TevOpCallGetStatus, 1, TimeSend, 0, true},
    {TevOpCallGetStatus, 1, TimeReceive, 4, true},
};

class CallFault : public DriverTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CallFault, EndsTheQueryAsItMust) {
    const FaultCase& c = GetParam();
    OpenSession();
    AddFault(sim, c.opcode, c.link, c.fault);
    if (c.fault == TimeSend || c.fault == TimeReceive) boxes.Answer(IDOK);
    EXPECT_EQ(c.summary, adapter.GetCallStatus(2));
    if (c.teardown) {
        ExpectTornDown();
    } else {
        ExpectSessionKept();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CallFault, ::testing::ValuesIn(kCallFaults));

TEST_F(DriverTest, ApplyStopsAtARefusedDisable) {
    OpenSession();
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_SEND, TevOpLineDisable, ZAV_ACT_REPLY_STATUS, 5));
    // With one link the disable is the third message. Nothing follows its refusal, so the
    // simulator has received no line configuration.
    EXPECT_FALSE(adapter.ApplyConfig(1, 5, "", "", "", "", "", ""));
    EXPECT_EQ((std::vector<uint32_t>{TevOpLineGetStatus, TevOpLinkGetStatus, TevOpLineDisable}), sim.SentOpcodes());
    EXPECT_EQ(0u, sim.Config().lineCount);
    ExpectSessionKept();
}

// Each step of the apply refused by its reply status, failing, or timing out.
struct ApplyCase {
    uint32_t opcode;
    uint32_t link;
    Fault fault;
    bool statusRefusal;  // the reply's status instead of a request fault
    size_t sent;         // messages sent, the faulty one included
    bool teardown;
};
// The undisturbed order for two links is line status 1, link status 2 and 3, disable 4, line
// configuration 5, link configurations 6 and 7, enable 8; a row's count is the position of its
// faulty message. Rows with a status refusal carry FailSend only to fill the field. Here a send
// that times out keeps the session, while a receive that times out tears it down.
const ApplyCase kApplyFaults[] = {
    {TevOpLineGetStatus, 0, FailReceive, false, 1, false},
    {TevOpLineGetStatus, 0, TimeReceive, false, 1, true},
    {TevOpLineGetStatus, 0, TimeSend, false, 1, false},
    {TevOpLinkGetStatus, 2, FailSend, false, 3, false},
    {TevOpLineSetConfig, 0, FailSend, true, 5, false},
    {TevOpLineSetConfig, 0, TimeReceive, false, 5, true},
    {TevOpLinkSetConfig, 1, FailSend, true, 6, false},
    {TevOpLinkSetConfig, 2, FailSend, true, 7, false},
    {TevOpLinkSetConfig, 2, TimeSend, false, 7, false},
    {TevOpLineEnable, 0, FailSend, true, 8, false},
    {TevOpLineEnable, 0, FailReceive, false, 8, false},
};

class ApplyFault : public DriverTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyFault, EndsTheSequence) {
    const ApplyCase& c = GetParam();
    OpenSession();
    if (c.statusRefusal) {
        ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_SEND, c.opcode, ZAV_ACT_REPLY_STATUS, 3, 1, c.link));
    } else {
        AddFault(sim, c.opcode, c.link, c.fault);
    }
    const bool timed = !c.statusRefusal && (c.fault == TimeSend || c.fault == TimeReceive);
    if (timed) boxes.Answer(IDOK);
    EXPECT_FALSE(adapter.ApplyConfig(2, 5, "1", "2", "3", "4", "5", "6"));
    if (timed) ExpectTimeoutBoxes(1);
    if (c.teardown) {
        ExpectTornDown();
        auto sent = sim.SentOpcodes();
        ASSERT_GE(sent.size(), c.sent + 1);
        // The list counts from zero, so this index is the message right after the faulty one: with
        // a count of 5 it is the sixth. The size check above keeps the index in range.
        EXPECT_EQ(TevOpGsmClose, sent[c.sent]) << "the teardown follows at once";
    } else {
        // An exact count, so a step sent after the fault would fail the test.
        EXPECT_EQ(c.sent, sim.SentOpcodes().size());
        ExpectSessionKept();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ApplyFault, ::testing::ValuesIn(kApplyFaults));

}  // namespace
