// The simulated line's traffic as the trace sees it: scripts, the trace mask, statistics.
#include "DriverFixture.h"

namespace driver_test {
namespace {

class TraceTest : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        OpenSession();
    }
    void Enable(uint32_t mask) {
        Message reply = Ask(LineMessage(0x9800, 0, 0, {uint8_t(mask), 0, 0, 0}));
        ASSERT_EQ(0u, reply.Status());
    }
    std::vector<TraceEvent> Drain() {
        std::vector<TraceEvent> events;
        for (size_t before = 1; before != events.size();) {
            before = events.size();
            EXPECT_EQ(0u, client.ReadTrace(events));
        }
        return events;
    }
};

// What a test reads of an event: type, direction, and for a frame its first three octets (address
// and control) and, for an I frame, the Q.931 message type.
struct Seen {
    uint8_t type, direction, a0, a1, control, q931;
};

Seen Look(const TraceEvent& e) {
    auto at = [&](size_t i) -> uint8_t { return i < e.bytes.size() ? e.bytes[i] : 0; };
    if (e.type != 3) return {e.type, 0, at(0), at(1), 0, 0};
    const bool iFrame = (at(2) & 1) == 0;
    return {e.type, e.direction, at(0), at(1), at(2), iFrame ? at(7) : uint8_t(0)};
}

void ExpectEvents(const std::vector<Seen>& expected, const std::vector<TraceEvent>& events) {
    ASSERT_EQ(expected.size(), events.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Seen s = Look(events[i]);
        const Seen& x = expected[i];
        EXPECT_EQ(x.type, s.type) << "event " << i;
        EXPECT_EQ(x.direction, s.direction) << "event " << i;
        EXPECT_EQ(x.a0, s.a0) << "event " << i;
        EXPECT_EQ(x.a1, s.a1) << "event " << i;
        if (x.type == 3 && (x.control & 1)) {
            EXPECT_EQ(x.control, s.control) << "event " << i;
        }
        EXPECT_EQ(x.q931, s.q931) << "event " << i;
    }
}

TEST_F(TraceTest, LineUpAssignsTeisAndEstablishesBothLinks) {
    Enable(0x14);  // D channel and layer 1, no texts
    ASSERT_EQ(0u, client.SetLine(ZAV_LINE_ENABLED));
    ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_LINE_UP));
    std::vector<Seen> expected = {
        {7, 0, 1, 5, 0, 0}, {7, 0, 2, 6, 0, 0}, {7, 0, 14, 6, 0, 0},  // INFO 2, INFO 4, activated
    };
    for (uint8_t tei : {64, 65}) {
        expected.push_back({3, 0, 0xFC, 0xFF, 0x03, 0});  // identity request, group TEI
        expected.push_back({3, 1, 0xFE, 0xFF, 0x03, 0});  // identity assigned
        expected.push_back({3, 0, 0x00, uint8_t(tei << 1 | 1), 0x7F, 0});  // SABME
        expected.push_back({3, 1, 0x00, uint8_t(tei << 1 | 1), 0x73, 0});  // UA
    }
    ExpectEvents(expected, Drain());
    std::vector<TraceEvent> again;
    EXPECT_EQ(0u, client.ReadTrace(again));
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(uint32_t(ZAV_LINE_ACTIVE), client.Status().condition);
}

TEST_F(TraceTest, ACallIsSetUpAndClearedInIFramesEachAcknowledged) {
    Enable(0x04);
    ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_CALL, 1));
    ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_CLEAR, 1));
    const std::vector<Seen> expected = {
        {3, 0, 0x00, 0x81, 0x00, 0x05}, {3, 1, 0x00, 0x81, 0x01, 0},  // SETUP, RR
        {3, 1, 0x02, 0x81, 0x00, 0x02}, {3, 0, 0x02, 0x81, 0x01, 0},  // CALL PROCEEDING, RR
        {3, 1, 0x02, 0x81, 0x02, 0x01}, {3, 0, 0x02, 0x81, 0x01, 0},  // ALERTING
        {3, 1, 0x02, 0x81, 0x04, 0x07}, {3, 0, 0x02, 0x81, 0x01, 0},  // CONNECT
        {3, 0, 0x00, 0x81, 0x02, 0x0F}, {3, 1, 0x00, 0x81, 0x01, 0},  // CONNECT ACKNOWLEDGE
        {3, 0, 0x00, 0x81, 0x04, 0x45}, {3, 1, 0x00, 0x81, 0x01, 0},  // DISCONNECT
        {3, 1, 0x02, 0x81, 0x06, 0x4D}, {3, 0, 0x02, 0x81, 0x01, 0},  // RELEASE
        {3, 0, 0x00, 0x81, 0x06, 0x5A}, {3, 1, 0x00, 0x81, 0x01, 0},  // RELEASE COMPLETE
    };
    const std::vector<TraceEvent> events = Drain();
    ExpectEvents(expected, events);
    // Sequence numbers: CONNECT is the network's third I frame, N(S) 2, after the terminal's
    // SETUP (N(R) 1); the terminal's RR answering it acknowledges N(R) 3.
    ASSERT_EQ(16u, events.size());
    EXPECT_EQ(0x04, events[6].bytes[2]);
    EXPECT_EQ(0x02, events[6].bytes[3]);
    EXPECT_EQ(0x06, events[7].bytes[3]);
    EXPECT_EQ(0x81, events[2].bytes[6]) << "the network's messages carry the call reference flag";
}

TEST_F(TraceTest, TheMaskSelectsTheKindsAndDisableStopsTracing) {
    struct Case {
        uint32_t mask;
        size_t texts, frames, layer1;
    };
    // A call: one text, 10 frames, one B channel event; then a layer 1 drop: one text, 2 events.
    const Case cases[] = {
        {0x1C, 2, 10, 3}, {0x04, 0, 10, 0}, {0x08, 2, 0, 0}, {0x10, 0, 0, 3}, {0x00, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Enable(c.mask);
        ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_CALL, 1));
        ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_L1_DROP));
        size_t counts[8] = {};
        for (const TraceEvent& e : Drain()) ++counts[e.type & 7];
        EXPECT_EQ(c.texts, counts[1]) << "mask " << c.mask;
        EXPECT_EQ(c.frames, counts[3]) << "mask " << c.mask;
        EXPECT_EQ(c.layer1, counts[7]) << "mask " << c.mask;
        ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_LINE_UP));
        Drain();
    }
    // Queued before the disable: still delivered; traced after it: nothing.
    Enable(0x04);
    ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_CALL, 1));
    EXPECT_EQ(0u, Ask(LineMessage(0x9900)).Status());
    ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_CLEAR, 1));
    EXPECT_EQ(10u, Drain().size());
}

TEST_F(TraceTest, ABurstLongerThanTheQueueArrivesWhole) {
    Enable(0x04);
    ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_RR_BURST, 2, 5000));
    const std::vector<TraceEvent> events = Drain();
    ASSERT_EQ(5000u, events.size());
    EXPECT_EQ(2, events.back().link);
    EXPECT_EQ(0x83, events.back().bytes[1]);  // TEI 65
}

TEST_F(TraceTest, LinkStatisticsCountTheFramesUntilZeroed) {
    auto stats = [&](uint8_t link) { return Ask(LineMessage(0x9B00, link)); };
    ASSERT_EQ(0u, client.Traffic(ZAV_TRAFFIC_CALL, 1));  // counted also while nothing traces
    Message s = stats(1);
    ASSERT_EQ(0u, s.Status());
    ASSERT_EQ(57u, s.DataLength());
    auto word = [](const Message& m, size_t at) {
        const uint8_t* d = m.Data() + at;
        return uint32_t(d[0] | d[1] << 8 | d[2] << 16 | d[3] << 24);
    };
    EXPECT_EQ(260u, word(s, 12));
    EXPECT_EQ(5u, word(s, 20)) << "in packets: 3 I frames, 2 RR";
    EXPECT_EQ(5u, word(s, 40)) << "out packets: 2 I frames, 3 RR";
    EXPECT_EQ(word(s, 20), word(s, 24));
    EXPECT_EQ('L', s.Data()[56]);
    EXPECT_EQ(0u, word(stats(2), 20));
    EXPECT_EQ(0u, Ask(LineMessage(0x9D00, 1)).Status());
    EXPECT_EQ(0u, word(stats(1), 20));
    EXPECT_EQ(0u, word(stats(1), 36));

    const Message line = Ask(LineMessage(0x9A00));
    ASSERT_EQ(17u, line.DataLength());
    EXPECT_EQ('K', line.Data()[16]);
    EXPECT_EQ(0u, Ask(LineMessage(0x9C00)).Status());
}

TEST_F(TraceTest, BadTrafficCommandsAndMessagesAreRefused) {
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), client.Traffic(0));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), client.Traffic(6));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), client.Traffic(ZAV_TRAFFIC_CALL, 3));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), client.Traffic(ZAV_TRAFFIC_RR_BURST, 0, 10));
    EXPECT_EQ(3u, Ask(LineMessage(0x9800)).Status()) << "trace enable without its mask";
    EXPECT_EQ(2u, Ask(LineMessage(0x9B00)).Status()) << "link statistics of the line";
    // The read-trace request of an unknown adapter handle.
    std::vector<TraceEvent> events;
    DriverClient other;
    ASSERT_EQ(0u, other.OpenDevice());
    EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), other.ReadTrace(events));
}

}  // namespace
}  // namespace driver_test
