// Requests answered later: held for a time, never answered, receives that wait for their reply,
// and their cancellation.
#include <algorithm>
#include <memory>
#include <string>

#include "DriverFixture.h"

namespace driver_test {
namespace {

using PendingTest = DriverTest;

// A send request on the client's session, ready to start.
void PrepareSend(DriverClient& client, PendingRequest& request, const Message& message) {
    // The message starts at offset 17, right behind the channel byte, and may take at most 332 -
    // 17 = 315 bytes. The record is only filled here; the caller starts the request and has to
    // keep it alive until it has completed.
    Record& r = request.record;
    r.Put32(0, 5);
    r.Put32(4, client.Session());
    r.Put32(8, client.Adapter());
    r.Put16(12, message.headerLength);
    r.Put16(14, message.DataLength());
    r.bytes[16] = 2;
    std::copy(message.bytes.begin(), message.bytes.end(), r.bytes + 17);
}

// A receive names only the session and the adapter and takes the next reply queued there. The
// reply comes back in the same record, with its message at offset 16, one byte earlier than in a
// send.
void PrepareReceive(DriverClient& client, PendingRequest& request) {
    request.record.Put32(0, 4);
    request.record.Put32(4, client.Session());
    request.record.Put32(8, client.Adapter());
}

TEST_F(PendingTest, RequestsAnswerAtOnceByDefault) {
    OpenSession();
    PendingRequest send;
    PrepareSend(client, send, LineMessage(0x8800));
    EXPECT_EQ(0u, client.Start(send));
    PendingRequest receive;
    PrepareReceive(client, receive);
    EXPECT_EQ(0u, client.Start(receive));
    EXPECT_EQ(0x8800u, receive.record.Get32(16 + 4));
}

TEST_F(PendingTest, AHeldRequestIsAnsweredAfterItsTime) {
    OpenSession();
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8800, ZAV_ACT_HOLD, 300, 1));
    PendingRequest send;
    PrepareSend(client, send, LineMessage(0x8800));
    const DWORD start = GetTickCount();
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), client.Start(send));
    EXPECT_EQ(1u, client.Status().heldRequests);
    ASSERT_EQ(0u, client.Wait(send, 5000));
    // The bound is 50 ms below the hold of 300 ms, because GetTickCount advances in steps of some
    // 10 to 16 ms and the measured time can come out short.
    EXPECT_GE(GetTickCount() - start, 250u);
    EXPECT_EQ(0u, client.Status().heldRequests);
    Message reply;
    ASSERT_EQ(0u, client.Receive(client.Session(), client.Adapter(), reply));
    EXPECT_EQ(0x8800u, reply.Opcode());
}

TEST_F(PendingTest, AHeldFailureFailsAfterItsTimeWithoutBeingCarriedOut) {
    OpenSession();
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8F00, ZAV_ACT_HOLD, 300, 1));
    // Both rules match the same send and work together: the first sets when it completes, the
    // second how. ZAV_NT_DEVICE_NOT_READY reaches the caller as ERROR_NOT_READY.
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8F00, ZAV_ACT_FAIL, ZAV_NT_DEVICE_NOT_READY, 1));
    PendingRequest send;
    PrepareSend(client, send, LineMessage(0x8F00));
    const DWORD start = GetTickCount();
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), client.Start(send));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_READY), client.Wait(send, 5000));
    EXPECT_GE(GetTickCount() - start, 250u);
    EXPECT_EQ(0u, client.Status().heldRequests);
    EXPECT_EQ(ZAV_LINE_ACTIVE, client.Status().condition) << "the disable was not carried out";
    EXPECT_EQ(0u, client.Status().queuedReplies);
}

TEST_F(PendingTest, ANeverAnsweredRequestEndsOnlyByCancelIo) {
    OpenSession();
    // A receive carries no opcode of its own; the rule matches that of the reply it would take, so
    // the send has to queue that reply before the receive starts.
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_RECEIVE, 0x8900, ZAV_ACT_NEVER, 0, 1));
    ASSERT_EQ(0u, client.Send(client.Session(), client.Adapter(), LineMessage(0x8900, 1)));
    PendingRequest receive;
    PrepareReceive(client, receive);
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), client.Start(receive));
    EXPECT_EQ(kTimedOut, client.Wait(receive, 200));
    EXPECT_EQ(1u, client.Status().heldRequests);

    // CancelIo reaches only requests that the calling thread issued on this handle, so it has to
    // run on the thread that started the receive. The wait after it is still needed, because the
    // record must stay alive until the cancelled request has completed.
    ASSERT_TRUE(CancelIo(client.Handle()));
    EXPECT_EQ(static_cast<DWORD>(ERROR_OPERATION_ABORTED), client.Wait(receive, 5000));
    EXPECT_EQ(0u, client.Status().heldRequests);
    const ZavSimLog log = client.Log();
    const ZavSimLogEntry& last = log.entries[log.count - 1];
    EXPECT_EQ(static_cast<uint32_t>(ZAV_REQ_RECEIVE), last.request);
    EXPECT_EQ(0xC0000120u, last.ntStatus);  // STATUS_CANCELLED

    // The reply it would have taken is still there for the next receive.
    Message reply;
    ASSERT_EQ(0u, client.Receive(client.Session(), client.Adapter(), reply));
    EXPECT_EQ(0x8900u, reply.Opcode());
}

TEST_F(PendingTest, AReceiveWithoutAReplyWaitsForTheNextSend) {
    OpenSession();
    PendingRequest receive;
    PrepareReceive(client, receive);
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), client.Start(receive));
    EXPECT_EQ(1u, client.Status().waitingReceives);
    ASSERT_EQ(0u, client.Send(client.Session(), client.Adapter(), LineMessage(0x8900, 2)));
    ASSERT_EQ(0u, client.Wait(receive, 5000));
    EXPECT_EQ(0x8900u, receive.record.Get32(16 + 4));
    // Offset 16 + 16 is the first data byte behind the reply's header, the link number. The reply
    // went straight to the waiting receive, which is why no reply is queued below.
    EXPECT_EQ(2u, receive.record.bytes[16 + 16]);
    EXPECT_EQ(0u, client.Status().waitingReceives);
    EXPECT_EQ(0u, client.Status().queuedReplies);
}

TEST_F(PendingTest, ClosingTheAdapterCancelsItsWaitingReceive) {
    OpenSession();
    PendingRequest receive;
    PrepareReceive(client, receive);
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), client.Start(receive));
    // Starts at 1 so that the 0 checked below must have been written by the close.
    uint32_t status = 1;
    ASSERT_EQ(0u, client.CloseAdapter(client.Session(), client.Adapter(), status));
    EXPECT_EQ(0u, status);
    EXPECT_EQ(static_cast<DWORD>(ERROR_OPERATION_ABORTED), client.Wait(receive, 5000));
}

TEST_F(PendingTest, ClosingTheDeviceHandleEndsWhatItHadPending) {
    DriverClient other;
    ASSERT_TRUE(other.OpenSession());
    // Rules belong to the simulation and not to a handle: the one added through `client` catches
    // the send of `other`. `client` itself registers no session here, so the session count can
    // reach 0 at the end.
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, ZAV_SIM_ANY, ZAV_ACT_NEVER, 0, 1));
    auto send = std::make_unique<PendingRequest>();
    PrepareSend(other, *send, LineMessage(0x8800));
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), other.Start(*send));
    EXPECT_EQ(1u, client.Status().heldRequests);
    other.CloseDevice();
    EXPECT_TRUE(WaitUntil([&] { return client.Status().heldRequests == 0; }));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(send->overlapped.hEvent, 5000));
    EXPECT_TRUE(WaitUntil([&] { return client.Status().sessions == 0; }));
}

// The helper executable beside the test executable.
std::string HelperPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string result = path;
    // Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, which leaves the bare
    // file name.
    return result.substr(0, result.find_last_of('\\') + 1) + "driver_test_exit.exe";
}

TEST_F(PendingTest, AProcessThatExitsLeavesNothingBehind) {
    std::string command = HelperPath();
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(command.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process))
        << command;
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 10000));
    // The helper has no exit code 99, so a failed query cannot pass for success. From the helper,
    // 1 means that no session opened and 2 that the receive did not stay pending.
    DWORD exitCode = 99;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(0u, exitCode);
    EXPECT_TRUE(WaitUntil([&] {
        const ZavSimStatus s = client.Status();
        return s.waitingReceives == 0 && s.sessions == 0 && s.openAdapters == 0;
    }));
    const ZavSimLog log = client.Log();
    ASSERT_GT(log.count, 0u);
    const ZavSimLogEntry& last = log.entries[log.count - 1];
    EXPECT_EQ(static_cast<uint32_t>(ZAV_REQ_RECEIVE), last.request);
    EXPECT_EQ(1u, last.answered);
    EXPECT_EQ(0xC0000120u, last.ntStatus);  // STATUS_CANCELLED
}

TEST_F(PendingTest, OneHeldRequestDoesNotHoldUpOthers) {
    DriverClient other;
    OpenSession();
    ASSERT_TRUE(other.OpenSession());
    // The rule has a single use, so `held` has to start before `other` sends its own 0x8800, which
    // then passes without being held.
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, ZAV_SIM_ANY, ZAV_ACT_NEVER, 0, 1));
    PendingRequest held;
    PrepareSend(client, held, LineMessage(0x8800));
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), client.Start(held));
    Message reply;
    ASSERT_EQ(0u, other.Exchange(LineMessage(0x8800), reply));
    EXPECT_EQ(0u, reply.Status());
    // `held` is a local whose record belongs to a request still under way, so it is cancelled and
    // waited for before it goes out of scope.
    CancelIo(client.Handle());
    EXPECT_EQ(static_cast<DWORD>(ERROR_OPERATION_ABORTED), client.Wait(held, 5000));
}

TEST_F(PendingTest, AHeldSendIsCarriedOutWhenItIsAnswered) {
    OpenSession();
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8F00, ZAV_ACT_HOLD, 200, 1));
    // The hold and the dictated status combine: the send itself succeeds after its 200 ms, unlike
    // a held failure, and the 7 appears only in the reply.
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8F00, ZAV_ACT_REPLY_STATUS, 7, 1));
    PendingRequest send;
    PrepareSend(client, send, LineMessage(0x8F00));
    ASSERT_EQ(static_cast<DWORD>(ERROR_IO_PENDING), client.Start(send));
    ASSERT_EQ(0u, client.Wait(send, 5000));
    Message reply;
    ASSERT_EQ(0u, client.Receive(client.Session(), client.Adapter(), reply));
    EXPECT_EQ(7u, reply.Status());
    EXPECT_EQ(static_cast<uint32_t>(ZAV_LINE_ACTIVE), client.Status().condition)
        << "a dictated status keeps the line enabled";
}

}  // namespace
}  // namespace driver_test
