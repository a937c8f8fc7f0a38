// The trace of the simulated line as the session makes it: the records that the library appends
// to the trace log, selected by the trace mask, and the live hand-shake that follows the log.
#include "DriverClient.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "StoreTestSupport.h"
#include "TempFolder.h"
#include "TestSession.h"
#include "TraceStore.h"

#include "CWinApp.h"

#include <gtest/gtest.h>

#include <cstdio>

using driver_test::DriverClient;

namespace {

class TraceLog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0u, driver.OpenDevice()) << "the driver zavuderez is not running";
        ASSERT_EQ(0u, driver.Reset());
        CString strError;
        ASSERT_TRUE(session.RegisterAndOpen(strError));
    }
    // Traces the traffic with the mask, stops, closes, and loads the log into `store`.
    void Trace(DWORD nMask, const std::vector<uint32_t>& scripts) {
        // The mask is set before the enable. A failed ASSERT in here is recorded but leaves only
        // this helper; the calling test goes on with whatever the store holds.
        session.TraceMask = nMask;
        CString strError;
        ASSERT_TRUE(session.TraceEnable(strError));
        for (uint32_t script : scripts) ASSERT_EQ(0u, driver.Traffic(script, 1));
        ASSERT_TRUE(session.TraceDisable(strError));
        const CString strPath = session.log.GetFilePath();
        // The device goes first, because the session hands out the handle of this log for the
        // trace. The log must then be closed too: LoadFile opens the path for exclusive use and
        // would fail while the session still holds it.
        ASSERT_TRUE(session.CloseDevice(strError));
        session.log.Close();
        ASSERT_TRUE(store.LoadFile(strPath));
    }

    // The order matters: members are destroyed in reverse. The store goes first, stopping a
    // capture that may still follow the session's log, then the session closes its device, and
    // only then do the directory and its folder go.
    CWinApp app{"Lumaro"};
    support::TempFolder folder;
    CurrentDirectory directory{folder.Path()};
    DriverClient driver;
    TestSession session;
    CTraceStore store;
};

struct Row {
    const char* pszTag;
    const char* pszSource;
    const char* pszFrameType;
    const char* pszMessage;
};

TEST_F(TraceLog, AScriptedCallArrivesDecodedInTheLog) {
    Trace(kDefaultTraceMask, {ZAV_TRAFFIC_CALL, ZAV_TRAFFIC_CLEAR});
    const Row rows[] = {
        {"ASC", "", "", "Outgoing call to 5551234\n"},
        {"DCH", "TE", "I", "SETUP"},
        {"DCH", "NT", "RR", ""},
        {"DCH", "NT", "I", "CALL PROCEEDING"},
        {"DCH", "TE", "RR", ""},
        {"DCH", "NT", "I", "ALERTING"},
        {"DCH", "TE", "RR", ""},
        {"DCH", "NT", "I", "CONNECT"},
        {"DCH", "TE", "RR", ""},
        {"DCH", "TE", "I", "CONNECT ACKNOWLEDGE"},
        {"DCH", "NT", "RR", ""},
        {"L1", "", "", "Received B1 channel activation ; Activated (F7) state"},
        {"ASC", "", "", "Call cleared\n"},
        {"DCH", "TE", "I", "DISCONNECT"},
        {"DCH", "NT", "RR", ""},
        {"DCH", "NT", "I", "RELEASE"},
        {"DCH", "TE", "RR", ""},
        {"DCH", "TE", "I", "RELEASE COMPLETE"},
        {"DCH", "NT", "RR", ""},
        {"L1", "", "", "Received B1 channel deactivation ; Activated (F7) state"},
    };
    // Fatal on purpose: the loop below runs to the store's count and would index past the rows if
    // more records had arrived.
    ASSERT_EQ(static_cast<int>(std::size(rows)), store.GetCount());
    for (int i = 0; i < store.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(rows[i].pszTag, store.GetTypeTag(i));
        EXPECT_STREQ(rows[i].pszSource, store.GetSource(i));
        EXPECT_STREQ(rows[i].pszFrameType, store.GetFrameType(i));
        EXPECT_STREQ(rows[i].pszMessage, store.GetMessage(i));
        EXPECT_EQ(static_cast<UINT>(i), store.GetSequence(i));
    }
    EXPECT_STREQ("00-064-C", store.GetAddress(1));
    // Both sides name the same call: the number 00001 stays, while the leading letter differs
    // between the TE's SETUP (record 1) and the NT's answer (record 3).
    EXPECT_STREQ("O00001", store.GetCRV(1));
    EXPECT_STREQ("D00001", store.GetCRV(3));
    EXPECT_STREQ("001", store.GetLN(1) == 1 ? "001" : "link?");
    EXPECT_GT(store.GetIECount(1), 0) << "SETUP carries its information elements";
}

TEST_F(TraceLog, LineUpShowsTeiAssignmentAndLinkEstablishment) {
    // Done before tracing is enabled, so that the eight records below come from the line-up script
    // alone.
    ASSERT_EQ(0u, driver.SetLine(ZAV_LINE_ENABLED));
    Trace(kTraceDChannel, {ZAV_TRAFFIC_LINE_UP});
    // Two rounds of four frames: the R number ties an assignment to its request, and the second
    // round gets 065 after 064. The tags are listed but not compared here.
    const Row rows[] = {
        {"DCH", "TE", "UI", "ID_REQ R:00001 A:127"},
        {"DCH", "NT", "UI", "ID_ASN R:00001 A:064"},
        {"DCH", "TE", "SABE", ""},
        {"DCH", "NT", "UA", ""},
        {"DCH", "TE", "UI", "ID_REQ R:00002 A:127"},
        {"DCH", "NT", "UI", "ID_ASN R:00002 A:065"},
        {"DCH", "TE", "SABE", ""},
        {"DCH", "NT", "UA", ""},
    };
    ASSERT_EQ(static_cast<int>(std::size(rows)), store.GetCount());
    for (int i = 0; i < store.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(rows[i].pszSource, store.GetSource(i));
        EXPECT_STREQ(rows[i].pszFrameType, store.GetFrameType(i));
        EXPECT_STREQ(rows[i].pszMessage, store.GetMessage(i));
    }
}

TEST_F(TraceLog, TheMaskSelectsTheRecordTypes) {
    struct Case {
        DWORD nMask;
        int nText, nFrames, nLayer1;
    };
    // Call, clear and a layer 1 drop: 3 texts, 16 frames, 4 layer 1 events.
    const Case cases[] = {
        {0x1C, 3, 16, 4}, {0x04, 0, 16, 0}, {0x08, 3, 0, 0}, {0x10, 0, 0, 4}, {0x00, 0, 0, 0},
    };
    // A session of its own per mask gives a log of its own, as names of existing files are passed
    // over. The three bits add up: 0x1C is 0x04 (frames), 0x08 (texts) and 0x10 (layer 1). Call
    // and clear account for 2 texts, 16 frames and 2 layer 1 events; the drop adds 1 text and 2
    // events.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMask);
        ASSERT_EQ(0u, driver.Reset());
        TestSession traced;
        CString strError;
        ASSERT_TRUE(traced.RegisterAndOpen(strError));
        traced.TraceMask = c.nMask;
        ASSERT_TRUE(traced.TraceEnable(strError));
        for (uint32_t script : {ZAV_TRAFFIC_CALL, ZAV_TRAFFIC_CLEAR, ZAV_TRAFFIC_L1_DROP})
            ASSERT_EQ(0u, driver.Traffic(script, 1));
        ASSERT_TRUE(traced.TraceDisable(strError));
        const CString strPath = traced.log.GetFilePath();
        ASSERT_TRUE(traced.CloseDevice(strError));
        traced.log.Close();
        CTraceStore loaded;
        ASSERT_TRUE(loaded.LoadFile(strPath));
        int counts[3] = {};
        for (int i = 0; i < loaded.GetCount(); ++i) {
            const CString strTag = loaded.GetTypeTag(i);
            // Whatever is neither ASC nor DCH counts as layer 1, so an unexpected tag would show
            // up in the third number.
            ++counts[strTag == "ASC" ? 0 : strTag == "DCH" ? 1 : 2];
        }
        EXPECT_EQ(c.nText, counts[0]);
        EXPECT_EQ(c.nFrames, counts[1]);
        EXPECT_EQ(c.nLayer1, counts[2]);
    }
}

TEST_F(TraceLog, NothingIsWrittenWhileTracingIsOff) {
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));  // before the enable
    // With no scripts the log holds just its file header, which still loads: the reader finds the
    // end where a record header would start, and LoadFile returns TRUE with nothing added.
    Trace(kDefaultTraceMask, {});
    EXPECT_EQ(0, store.GetCount());
}

// The capture hand-shake from the driver through the library and the log to the store, with the
// rate at which records arrive.
TEST_F(TraceLog, ALiveBurstArrivesWholeAndInOrder) {
    constexpr int kRecords = 20000;
    ArrivalWindow target(store);
    // Window and log must be set before StartCapture, which copies the window handle into the
    // capture block and refuses to start without a log.
    store.SetTargetWindow(target.Handle());
    store.SetLogFile(&session.log);
    session.TraceMask = kTraceDChannel;
    CString strError;
    ASSERT_TRUE(session.TraceEnable(strError));
    ASSERT_TRUE(store.StartCapture());
    const DWORD start = GetTickCount();
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_RR_BURST, 1, kRecords));
    const CString strPath = session.log.GetFilePath();
    DWORD written = 0;
    // The pump is part of the hand-shake: the capture thread posts one record and waits until it
    // has been added on this thread, so without dispatching messages the count would not move.
    ASSERT_TRUE(support::PumpUntil([&] {
        // Notes once when the log has reached its full size, 52 + 32 * 20000 = 640052 bytes, to
        // tell the time of writing from that of the capture.
        if (written == 0) {
            WIN32_FILE_ATTRIBUTE_DATA data;
            if (GetFileAttributesExA(strPath, GetFileExInfoStandard, &data) &&
                data.nFileSizeLow >= 52 + 32u * kRecords)
                written = GetTickCount() - start;
        }
        return store.GetCount() == kRecords; }, 60000))
        << store.GetCount() << " records arrived";
    // Unsigned subtraction keeps the difference right even if the tick count wraps in between.
    const DWORD elapsed = GetTickCount() - start;
    // Stopped before the local target window goes out of scope, since the capture thread posts to
    // it.
    store.StopCapture();
    for (int i : {0, kRecords / 2, kRecords - 1}) {
        // A lost or doubled record would shift the sequence against the index. The mask allows for
        // 16-bit numbers; the highest here, 19999, is not changed by it.
        EXPECT_EQ(static_cast<UINT>(i & 0xFFFF), store.GetSequence(i));
        EXPECT_STREQ("RR", store.GetFrameType(i));
    }
    // A burst within one clock tick gives 0 instead of a division by zero. The rate is reported,
    // not checked: 20000 records in 500 ms would be 40000 per second.
    const double rate = elapsed > 0 ? kRecords * 1000.0 / elapsed : 0;
    std::printf("capture hand-shake: %d records in %lu ms, %.0f records/s (written in %lu ms)\n",
                kRecords, static_cast<unsigned long>(elapsed), rate, static_cast<unsigned long>(written));
    RecordProperty("records_per_second", static_cast<int>(rate));
    EXPECT_TRUE(session.TraceDisable(strError));
}

}  // namespace
