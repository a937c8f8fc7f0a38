// The capture thread: its pass over the growing log, record by record, and the hand-shake with
// the user-interface thread through a window that answers as the document does, against a
// writer that appends records in pieces while the capture runs, stops and starts again.
#include "StoreTestSupport.h"

#include "CWinApp.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "NewTraceLog.h"
#include "TempFolder.h"
#include "TraceLogFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const Bytes kDch = DchFileRecord(kFromTe, Hex("00 81 00 00 08 01 01 05 04 03 80 90 A2"));
const Bytes kNext = TextRecord("next");

struct PassCase {
    const char* pszName;
    Bytes file;
    DWORD nStart;  // the position the pass starts at
    CapturePass pass;
    DWORD nEnd;    // the position after the pass
    int nPayload;  // where the payload begins in the buffer, for a record
};

const PassCase kPassCases[] = {
    {"file header not complete", Signature(30), 0, CapturePass::NotYet, 0, 0},
    {"file header only", LogHeader(), 0, CapturePass::NotYet, 0, 0},
    {"record header not complete", Concat({LogHeader(), Bytes(kDch.begin(), kDch.begin() + 15)}), 0,
     CapturePass::NotYet, 0, 0},
    {"record body not complete", Concat({LogHeader(), Bytes(kDch.begin(), kDch.end() - 1)}), 52,
     CapturePass::NotYet, 52, 0},
    {"first record behind the file header", LogOf({kDch, kNext}), 0, CapturePass::Record,
     52 + static_cast<DWORD>(kDch.size()), 24},
    {"D-channel record", LogOf({kDch, kNext}), 52, CapturePass::Record, 52 + static_cast<DWORD>(kDch.size()),
     24},
    {"ASCII record", LogOf({kNext, kDch}), 52, CapturePass::Record, 52 + static_cast<DWORD>(kNext.size()),
     20},
    {"Layer 1 record", LogOf({Layer1FileRecord(3, 2), kDch}), 52, CapturePass::Record, 76, 16},
    {"type 0: 16 bytes passed", LogOf({RawRecord(0, 24), kDch}), 52, CapturePass::PassedOver, 68, 0},
    {"type 10: 16 bytes passed", LogOf({RawRecord(10, 24), kDch}), 52, CapturePass::PassedOver, 68, 0},
    {"length 19: 16 bytes passed", LogOf({RawRecord(4, 19), kDch}), 52, CapturePass::PassedOver, 68, 0},
    {"length 5001: 16 bytes passed", LogOf({RawRecord(4, 5001)}), 52, CapturePass::PassedOver, 68, 0},
    {"trailer differs", LogOf({WithTrailer(kNext, 7), kDch}), 52, CapturePass::PassedOver,
     52 + static_cast<DWORD>(kNext.size()), 0},
    {"ASCII rule", LogOf({RecordClaiming(1, 30, 7), kDch}), 52, CapturePass::PassedOver, 82, 0},
    {"D-channel frame of 281", LogOf({RecordClaiming(3, 309, 281), kDch}), 52, CapturePass::PassedOver, 361,
     0},
    {"type 4 skipped", LogOf({RawRecord(4, 40), kDch}), 52, CapturePass::PassedOver, 92, 0},
};

TEST(CapturePass, ReadsOneRecordAndNothingBehindIt) {
    support::TempFolder folder;
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(WriteBytes(folder.File("pass.log"), c.file));
        CFile file;
        ASSERT_TRUE(file.Open(folder.File("pass.log").c_str(), CFile::modeRead | CFile::shareDenyNone));
        std::vector<std::uint8_t> buffer(kTraceRecordMaxLength);
        CaptureBlock block;
        block.m_pRecordBuffer = buffer.data();
        file.Seek(static_cast<LONG>(c.nStart), CFile::begin);
        EXPECT_EQ(ReadNextRecord(file, block), c.pass);
        EXPECT_EQ(file.GetPosition(), c.nEnd);
        EXPECT_EQ(block.m_nResumeOffset, c.nStart);
        if (c.pass == CapturePass::Record) {
            EXPECT_EQ(block.m_pPayload, buffer.data() + c.nPayload);
            EXPECT_EQ(block.m_nRecordEnd, c.nEnd);
        }
    }
}

class Capture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateTraceLogFile(m_log));
        m_store.SetLogFile(&m_log);
        m_store.SetTargetWindow(m_view.Handle());
    }

    void Write(const Bytes& bytes) {
        ASSERT_TRUE(m_log.Write(bytes.data(), static_cast<UINT>(bytes.size())));
    }

    // Appends the bytes as the library might, a few at a time, answering arrivals in between.
    void WriteInPieces(const Bytes& bytes, std::size_t nPiece) {
        for (std::size_t i = 0; i < bytes.size(); i += nPiece) {
            const std::size_t n = std::min(nPiece, bytes.size() - i);
            ASSERT_TRUE(m_log.Write(bytes.data() + i, static_cast<UINT>(n)));
            support::PumpPending();
        }
    }

    bool WaitForCount(int nCount) {
        return support::PumpUntil([&] { return m_store.GetCount() >= nCount; }, 10000);
    }

    std::vector<int> Indexes(int nCount) {
        std::vector<int> indexes;
        for (int i = 0; i < nCount; ++i) indexes.push_back(i);
        return indexes;
    }

    CWinApp m_app{"Lumaro"};
    support::TempFolder m_folder;
    CurrentDirectory m_directory{m_folder.Path()};
    CFile m_log;  // the document's log, written as the library writes it
    CTraceStore m_store;
    ArrivalWindow m_view{m_store};
};

TEST_F(Capture, RecordsWrittenInPiecesArriveWholeOnceAndInOrder) {
    ASSERT_TRUE(m_store.StartCapture());
    EXPECT_TRUE(m_store.IsCapturing());
    EXPECT_EQ(Text(m_store.GetLogPath()), m_folder.File("trc0000.log"));
    std::vector<std::string> expected;
    const std::size_t kPieces[] = {1, 3, 7, 16, 5, 2};
    for (int i = 0; i < 24; ++i) {
        const std::string strText = "record " + std::to_string(i);
        Bytes record = TextRecord(strText);
        if (i % 4 == 1) {
            record = Concat({RawRecord(4, 40), record});  // skipped, the record behind it arrives
        } else if (i % 4 == 2) {
            record = Concat({WithTrailer(TextRecord("broken"), 1), record});  // passed over
        } else if (i % 4 == 3) {
            record = Concat({Layer1FileRecord(14, 6), record});
            expected.push_back("Layer 1 Activated ; Activated (F7) state");
        }
        expected.push_back(TextMessage(strText));
        WriteInPieces(record, kPieces[i % 6]);
    }
    Write(TextRecord("last"));
    expected.push_back(TextMessage("last"));
    ASSERT_TRUE(WaitForCount(static_cast<int>(expected.size())));
    EXPECT_EQ(Messages(m_store), expected);
    EXPECT_EQ(m_view.Indexes(), Indexes(static_cast<int>(expected.size())));
    EXPECT_TRUE(m_store.StopCapture());
    EXPECT_FALSE(m_store.IsCapturing());
}

// The capture thread and the views hold copies of one log path, and the views copies of the
// records' texts: a view that changes its copy, while the thread starts with its own, changes no
// other copy.
TEST_F(Capture, ChangedCopiesOfSharedTextsShowInNoOtherCopy) {
    ASSERT_TRUE(m_store.StartCapture());
    CString strPath = m_store.GetLogPath();
    strPath.SetAt(0, '?');  // a path no file has, if the thread saw it
    strPath += "|";
    Write(TextRecord("after the change"));
    ASSERT_TRUE(WaitForCount(1));
    EXPECT_EQ(Text(m_store.GetLogPath()), m_folder.File("trc0000.log"));
    CString strMessage = m_store.GetMessage(0);
    strMessage.MakeUpper();
    EXPECT_EQ(Text(m_store.GetMessage(0)), TextMessage("after the change"));
    EXPECT_TRUE(m_store.StopCapture());
}

TEST_F(Capture, ARestartedCaptureResumesAtTheFirstRecordWrittenAfterTheStop) {
    ASSERT_TRUE(m_store.StartCapture());
    Write(Concat({TextRecord("one"), TextRecord("two")}));
    ASSERT_TRUE(WaitForCount(2));
    EXPECT_TRUE(m_store.StopCapture());
    Write(Concat({TextRecord("three"), RawRecord(4, 24), TextRecord("four")}));  // while stopped
    ASSERT_TRUE(m_store.StartCapture());
    Write(TextRecord("five"));
    ASSERT_TRUE(WaitForCount(5));
    EXPECT_TRUE(m_store.StopCapture());
    EXPECT_TRUE(m_store.StopCapture());  // nothing runs any more
    ASSERT_TRUE(m_store.StartCapture());
    Write(TextRecord("six"));
    ASSERT_TRUE(WaitForCount(6));
    EXPECT_EQ(Messages(m_store),
              (std::vector<std::string>{TextMessage("one"), TextMessage("two"), TextMessage("three"),
                                        TextMessage("four"), TextMessage("five"), TextMessage("six")}));
    EXPECT_EQ(m_view.Indexes(), Indexes(6));
}

TEST_F(Capture, ARecordInFlightAtTheStopIsAddedOnce) {
    ASSERT_TRUE(m_store.StartCapture());
    Write(TextRecord("in flight"));
    ASSERT_TRUE(m_view.WaitForQueuedArrival());
    // The thread waits for its answer; the stop releases it.
    EXPECT_TRUE(m_store.StopCapture());
    EXPECT_FALSE(m_store.IsCapturing());
    EXPECT_EQ(m_store.GetCount(), 0);
    // The message is handled after the stop: the record is added and acknowledged late.
    ASSERT_TRUE(WaitForCount(1));
    ASSERT_TRUE(m_store.StartCapture());
    Write(Concat({TextRecord("after"), TextRecord("last")}));
    ASSERT_TRUE(WaitForCount(3));
    EXPECT_EQ(Messages(m_store), (std::vector<std::string>{TextMessage("in flight"), TextMessage("after"),
                                                           TextMessage("last")}));
    EXPECT_EQ(m_view.Indexes(), Indexes(3));
}

TEST_F(Capture, AMessageLeftFromAStoppedCaptureDoesNotRushTheNextOne) {
    ASSERT_TRUE(m_store.StartCapture());
    Write(TextRecord("in flight"));
    ASSERT_TRUE(m_view.WaitForQueuedArrival());
    EXPECT_TRUE(m_store.StopCapture());
    // Started again before the old message was handled: the new thread must leave the buffer
    // alone until that record is added, then go on behind it.
    ASSERT_TRUE(m_store.StartCapture());
    Write(Concat({TextRecord("after"), TextRecord("last")}));
    ASSERT_TRUE(WaitForCount(3));
    EXPECT_EQ(Messages(m_store), (std::vector<std::string>{TextMessage("in flight"), TextMessage("after"),
                                                           TextMessage("last")}));
    EXPECT_EQ(m_view.Indexes(), Indexes(3));
}

TEST_F(Capture, StrayAcknowledgementsReleaseNoRecordEarly) {
    SetEvent(m_store.GetAckEvent());  // given while no capture ran
    ASSERT_TRUE(m_store.StartCapture());
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(TextMessage("record " + std::to_string(i)));
        Write(TextRecord("record " + std::to_string(i)));
    }
    // An acknowledgement while the first record waits for its message to be handled; the thread
    // wakes and takes it (resets the event) before the message is handled.
    ASSERT_TRUE(m_view.WaitForQueuedArrival());
    SetEvent(m_store.GetAckEvent());
    ASSERT_TRUE(
        WaitWithoutPumping([&] { return WaitForSingleObject(m_store.GetAckEvent(), 0) == WAIT_TIMEOUT; }));
    ASSERT_TRUE(WaitForCount(6));
    EXPECT_EQ(Messages(m_store), expected);
    EXPECT_EQ(m_view.Indexes(), Indexes(6));
}

TEST_F(Capture, StopReturnsWithTheLogClosedByTheThread) {
    ASSERT_TRUE(m_store.StartCapture());
    Write(TextRecord("one"));
    ASSERT_TRUE(WaitForCount(1));
    m_log.Close();
    EXPECT_TRUE(m_store.StopCapture());
    // The document deletes or renames its log right after the stop.
    EXPECT_TRUE(DeleteFileA(m_folder.File("trc0000.log").c_str()));
}

TEST_F(Capture, AThreadThatCannotOpenTheLogStillEndsOnStop) {
    m_log.Close();
    CFile exclusive;
    ASSERT_TRUE(
        exclusive.Open(m_folder.File("trc0000.log").c_str(), CFile::modeReadWrite | CFile::shareExclusive));
    m_store.SetLogFile(&exclusive);
    ASSERT_TRUE(m_store.StartCapture());
    EXPECT_TRUE(m_store.StopCapture());
    EXPECT_FALSE(m_store.IsCapturing());
    // The store captures again once the log can be read.
    exclusive.Close();
    ASSERT_TRUE(m_log.Open(m_folder.File("trc0000.log").c_str(), CFile::modeWrite | CFile::shareDenyWrite));
    m_log.SeekToEnd();
    m_store.SetLogFile(&m_log);
    ASSERT_TRUE(m_store.StartCapture());
    Write(TextRecord("one"));
    ASSERT_TRUE(WaitForCount(1));
    EXPECT_EQ(Messages(m_store), std::vector<std::string>{TextMessage("one")});
}

TEST_F(Capture, TheStoreStopsItsCaptureWhenDestroyed) {
    auto pStore = std::make_unique<CTraceStore>();
    pStore->SetLogFile(&m_log);
    ASSERT_TRUE(pStore->StartCapture());
    pStore.reset();
    m_log.Close();
    EXPECT_TRUE(DeleteFileA(m_folder.File("trc0000.log").c_str()));
}

TEST(CaptureWithoutLog, StartsNothing) {
    CTraceStore store;
    EXPECT_FALSE(store.StartCapture());
    EXPECT_FALSE(store.IsCapturing());
    EXPECT_EQ(Text(store.GetLogPath()), "");
    EXPECT_TRUE(store.StopCapture());
}

}  // namespace
