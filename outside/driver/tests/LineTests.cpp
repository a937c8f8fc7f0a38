// The simulated line: what each condition reports, overrides, the line's own events, calls.
#include "DriverFixture.h"

namespace driver_test {
namespace {

using LineTest = DriverTest;

// Sets up the simulated line, its links and its calls, then reads them back through query messages
// to compare what was set with what a program would be told. The state bytes of a line reply and a
// link reply are gathered into one report; tests about disabling or configuration also look at the
// simulation's status record. The simulation is shared state, so earlier settings in a test carry
// over into its later steps, and a session has to be open before the first message.
struct LineReport {
    uint8_t lineState, layer3, l1Activation, l2, l3;
};

// The first three fields come from the line reply and the last two from the reply for `link`, so
// only those two depend on the argument. A reply shorter than its 16-byte header plus 8 or 4 data
// bytes gives an all-zero report instead of a read past its end.
LineReport Query(DriverClient& client, uint8_t link = 1) {
    Message line, linkReply;
    EXPECT_EQ(0u, client.Exchange(LineMessage(0x8800), line));
    EXPECT_EQ(0u, client.Exchange(LineMessage(0x8900, link), linkReply));
    if (line.bytes.size() < 16 + 8 || linkReply.bytes.size() < 16 + 4) return {};
    return {line.Data()[0], line.Data()[3], line.Data()[5], linkReply.Data()[2], linkReply.Data()[3]};
}

TEST_F(LineTest, EachConditionReportsItsStates) {
    struct Case {
        uint32_t condition;
        LineReport report;
    };
    const Case cases[] = {
        {ZAV_LINE_DISABLED, {0, 0, 0, 0, 0}},
        {ZAV_LINE_ENABLED, {0, 0, 2, 0, 0}},
        {ZAV_LINE_ACTIVATING, {0, 0, 4, 1, 0}},
        {ZAV_LINE_ACTIVE, {3, 1, 6, 6, 3}},
    };
    OpenSession();
    for (const Case& c : cases) {
        ASSERT_EQ(0u, client.SetLine(c.condition));
        const LineReport r = Query(client);
        EXPECT_EQ(c.report.lineState, r.lineState) << "condition " << c.condition;
        EXPECT_EQ(c.report.layer3, r.layer3) << "condition " << c.condition;
        EXPECT_EQ(c.report.l1Activation, r.l1Activation) << "condition " << c.condition;
        EXPECT_EQ(c.report.l2, r.l2) << "condition " << c.condition;
        EXPECT_EQ(c.report.l3, r.l3) << "condition " << c.condition;
    }
}

// Link 1 keeps its state of an active line while link 2 is overridden, so the weaker link decides:
// with link 1 at layer 3 and link 2 at layer 2 only, the line reports 2, not 3.
TEST_F(LineTest, TheLineStateFollowsTheLeastEstablishedLink) {
    struct Case {
        const char* name;
        uint8_t l2, l3;
        uint8_t lineState;
    };
    const Case cases[] = {
        {"layer 3 on both", ZAV_SIM_FOLLOW, ZAV_SIM_FOLLOW, 3},
        {"link 2 at layer 2 only", 6, 1, 2},
        {"link 2 in timer recovery", 7, 0, 2},
        {"link 2 awaiting establishment", 4, 0, 1},
        {"link 2 without a TEI", 0, 0, 1},
    };
    OpenSession();
    for (const Case& c : cases) {
        ASSERT_EQ(0u, client.SetLink(2, c.l2, c.l3));
        EXPECT_EQ(c.lineState, Query(client).lineState) << c.name;
    }
}

TEST_F(LineTest, OverridesReportRawValues) {
    OpenSession();
    ASSERT_EQ(0u, client.SetLine(ZAV_LINE_ACTIVE, 4, 0, 9));
    LineReport r = Query(client);
    EXPECT_EQ(4u, r.lineState);
    EXPECT_EQ(0u, r.layer3);
    EXPECT_EQ(9u, r.l1Activation);
    // ZAV_SIM_ANY leaves the condition as it was and ZAV_SIM_FOLLOW drops the override of 9, so
    // the activation byte returns to 6, the value of an active line.
    ASSERT_EQ(0u, client.SetLine(ZAV_SIM_ANY, 1, 1, ZAV_SIM_FOLLOW));
    r = Query(client);
    EXPECT_EQ(1u, r.lineState);
    EXPECT_EQ(1u, r.layer3);
    EXPECT_EQ(6u, r.l1Activation);
    ASSERT_EQ(0u, client.SetLink(1, 0x0A, 0x0B));
    r = Query(client);
    EXPECT_EQ(0x0Au, r.l2);
    EXPECT_EQ(0x0Bu, r.l3);
}

TEST_F(LineTest, DisableAndEnableReturnToTheConditionTheLineHad) {
    OpenSession();
    for (uint32_t before : {ZAV_LINE_ACTIVE, ZAV_LINE_ENABLED, ZAV_LINE_ACTIVATING}) {
        ASSERT_EQ(0u, client.SetLine(before));
        ASSERT_EQ(0u, Ask(LineMessage(0x8F00)).Status());
        EXPECT_EQ(static_cast<uint32_t>(ZAV_LINE_DISABLED), client.Status().condition);
        ASSERT_EQ(0u, Ask(LineMessage(0x9000)).Status());
        EXPECT_EQ(before, client.Status().condition);
        ASSERT_EQ(0u, Ask(LineMessage(0x9000)).Status()) << "enabling twice changes nothing";
        EXPECT_EQ(before, client.Status().condition);
    }
}

TEST_F(LineTest, CallsReportTheirActiveByteAndEndWithLayer3) {
    OpenSession();
    ASSERT_EQ(0u, client.SetCall(2, 1, 1));
    EXPECT_EQ(0u, Ask(LineMessage(0x8A00, 1, 1)).Data()[0]);
    EXPECT_EQ(1u, Ask(LineMessage(0x8A00, 2, 1)).Data()[0]);
    EXPECT_EQ(0u, Ask(LineMessage(0x8A00, 2, 2)).Data()[0]);
    // The call set above is not cleared; its byte falls to 0 because layer 3 is down while the
    // line is activating.
    ASSERT_EQ(0u, client.SetLine(ZAV_LINE_ACTIVATING));
    EXPECT_EQ(0u, Ask(LineMessage(0x8A00, 2, 1)).Data()[0]);
}

TEST_F(LineTest, ANewSwitchTypeConfiguresOnlyTheLinksLoadedAfterIt) {
    OpenSession();
    ASSERT_EQ(0u, Ask(LineMessage(0x8F00)).Status());
    ASSERT_EQ(0u, Ask(LineSetConfigMessage(2)).Status());
    ASSERT_EQ(0u, Ask(LinkSetConfigMessage(1, "5551234", "", "")).Status());
    ASSERT_EQ(0u, Ask(LineMessage(0x9000)).Status());
    // Link 2 got no message after the switch type changed, so it is unconfigured and left out of
    // the line state, which stays 3 although link 2 itself reports 0 for layer 2.
    const ZavSimStatus s = client.Status();
    EXPECT_EQ(1u, s.configured[0]);
    EXPECT_EQ(0u, s.configured[1]);
    EXPECT_EQ(3u, s.lineState) << "layer 3 on every configured link";
    const LineReport link2 = Query(client, 2);
    EXPECT_EQ(0u, link2.l2);
    EXPECT_EQ(4u, link2.l3);  // "Layer 3 not initialized"
}

}  // namespace
}  // namespace driver_test
