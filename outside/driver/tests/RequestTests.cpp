// The request record: register, open, close, unregister, the device names and request failures.
#include <cstring>

#include "DriverFixture.h"

namespace driver_test {
namespace {

using RequestTest = DriverTest;

// Each pass builds its own client, so the second name is opened after the first client has gone; a
// nonzero session shows that the request got through, not just that the open worked.
TEST_F(RequestTest, BothDeviceNamesReachTheDriver) {
    for (const char* name : {"\\\\.\\ZAVUDEREZ", "\\\\.\\ZAVUDEREZ.VXD"}) {
        DriverClient other;
        ASSERT_EQ(0u, other.OpenDevice(name)) << name;
        uint32_t session = 0, count = 0;
        EXPECT_EQ(0u, other.Register(session, count)) << name;
        EXPECT_NE(0u, session) << name;
    }
}

TEST_F(RequestTest, RegisterReportsTheAdaptersAndDistinctSessions) {
    uint32_t first = 0, second = 0, count = 0;
    std::vector<std::wstring> names;
    ASSERT_EQ(0u, client.Register(first, count, &names));
    EXPECT_EQ(1u, count);
    // The name list has eight slots whatever the count is: with one adapter, slot 0 holds its name
    // and slots 1 to 7 must read back as empty strings.
    ASSERT_EQ(8u, names.size());
    EXPECT_EQ(L"ZAVUDEREZ1", names[0]);
    for (size_t i = 1; i < names.size(); ++i) EXPECT_EQ(L"", names[i]);
    ASSERT_EQ(0u, client.Register(second, count));
    EXPECT_NE(first, second);
    EXPECT_EQ(2u, client.Status().sessions);
}

// Builds the open request by hand instead of through OpenAdapter, so that every byte of the record
// can be checked afterwards.
TEST_F(RequestTest, OpenWritesOnlyItsOutputFields) {
    uint32_t session = 0, count = 0;
    ASSERT_EQ(0u, client.Register(session, count));
    Record r;
    // The 0x5A fill marks bytes nobody has set; a stray write past the outputs would show up as a
    // changed byte.
    std::memset(r.bytes, 0x5A, sizeof(r.bytes));
    r.Put32(0, 2);
    r.Put32(4, session);
    // The name field is 40 bytes of 16-bit units, offsets 8 to 47. The ten characters of
    // "ZAVUDEREZ1" fill 8 to 27, and the zeros after them end the name.
    std::memset(r.bytes + 8, 0, 40);
    const char* name = "ZAVUDEREZ1";
    for (int i = 0; name[i]; ++i) r.Put16(8 + 2 * i, static_cast<uint16_t>(name[i]));
    ASSERT_EQ(0u, client.Request(r));
    // The outputs are the handle at 48 and the status at 52, so everything from 56 on must still
    // hold the fill.
    EXPECT_NE(0u, r.Get32(48));
    EXPECT_EQ(0u, r.Get32(52));
    for (size_t i = 56; i < kRecordSize; ++i) ASSERT_EQ(0x5A, r.bytes[i]) << "offset " << i;
}

TEST_F(RequestTest, SeveralAdaptersAreListedAndOpenedByName) {
    ZavSimCommand c = {};
    c.command = ZAV_SIM_SET_ADAPTERS;
    c.u.adapters.count = 2;
    const wchar_t* wanted[] = {L"BRI-PCI 1", L"BRI-PCI 2"};
    // Copies unit by unit because the command holds 16-bit names; the zeroed command already
    // supplies the terminators.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; wanted[i][k]; ++k) c.u.adapters.names[i][k] = static_cast<uint16_t>(wanted[i][k]);
    ASSERT_EQ(0u, client.Sim(c));

    uint32_t session = 0, count = 0, handle = 0, status = 0;
    std::vector<std::wstring> names;
    ASSERT_EQ(0u, client.Register(session, count, &names));
    EXPECT_EQ(2u, count);
    EXPECT_EQ(L"BRI-PCI 1", names[0]);
    EXPECT_EQ(L"BRI-PCI 2", names[1]);

    ASSERT_EQ(0u, client.OpenAdapter(session, L"BRI-PCI 2", handle, status));
    EXPECT_EQ(0u, status);
    EXPECT_NE(0u, handle);
    // An unknown name does not fail the request: the call returns 0 and the status carries the
    // refusal. The handle still held the one just opened, so reading 0 shows that it was
    // overwritten.
    ASSERT_EQ(0u, client.OpenAdapter(session, L"BRI-PCI 3", handle, status));
    EXPECT_EQ(ZAV_OPEN_NO_SUCH_ADAPTER, status);
    EXPECT_EQ(0u, handle);
}

TEST_F(RequestTest, CloseAndUnregisterEndWhatTheyName) {
    uint32_t session = 0, count = 0, handle = 0, status = 9;
    ASSERT_EQ(0u, client.Register(session, count));
    ASSERT_EQ(0u, client.OpenAdapter(session, L"ZAVUDEREZ1", handle, status));
    ASSERT_EQ(0u, client.CloseAdapter(session, handle, status));
    EXPECT_EQ(0u, status);
    // Closing the same handle again is also reported in the status, while a send on the closed
    // handle fails the request itself.
    ASSERT_EQ(0u, client.CloseAdapter(session, handle, status));
    EXPECT_EQ(ZAV_CLOSE_NO_SUCH_HANDLE, status);
    Message reply;
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), client.Send(session, handle, GsmCloseMessage()));

    ASSERT_EQ(0u, client.Unregister(session));
    // Unlike a second close, a second unregister fails the request.
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), client.Unregister(session));
    EXPECT_EQ(0u, client.Status().sessions);
}

TEST_F(RequestTest, ASessionBelongsToTheHandleThatRegisteredIt) {
    uint32_t session = 0, count = 0, handle = 0, status = 0;
    ASSERT_EQ(0u, client.Register(session, count));
    DriverClient other;
    ASSERT_EQ(0u, other.OpenDevice());
    // The session number is valid, but only on the device handle that registered it; "other" has
    // registered nothing.
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE),
              other.OpenAdapter(session, L"ZAVUDEREZ1", handle, status));
}

TEST_F(RequestTest, ClosingTheDeviceEndsItsSessions) {
    {
        // The inner scope destroys this client at its end. The fixture's client has no session of
        // its own here, so the counts of 1 are those of "other".
        DriverClient other;
        ASSERT_TRUE(other.OpenSession());
        EXPECT_EQ(1u, client.Status().sessions);
        EXPECT_EQ(1u, client.Status().openAdapters);
    }
    // Polls because the session count may drop a little after the client is destroyed. The adapter
    // count is read once, without waiting, so it must be 0 by the time the sessions are.
    EXPECT_TRUE(WaitUntil([&] { return client.Status().sessions == 0; }));
    EXPECT_EQ(0u, client.Status().openAdapters);
}

TEST_F(RequestTest, MalformedRequestsFail) {
    struct Case {
        const char* name;
        uint32_t code;
        uint32_t session;  // 0: a registered one
        DWORD error;
    };
    // The first two rows use the registered session, so the code alone causes their error. The
    // last two expect the same error for different reasons: a bad session, then a good session
    // with a handle that was never opened.
    const Case cases[] = {
        {"unknown request code", 7, 0, ERROR_INVALID_FUNCTION},
        {"request code 0", 0, 0, ERROR_INVALID_FUNCTION},
        {"unknown session", 4, 0xDEAD, ERROR_INVALID_HANDLE},
        {"receive on no adapter", 4, 0, ERROR_INVALID_HANDLE},
    };
    uint32_t session = 0, count = 0;
    ASSERT_EQ(0u, client.Register(session, count));
    for (const Case& c : cases) {
        Record r;
        r.Put32(0, c.code);
        r.Put32(4, c.session ? c.session : session);
        // No adapter is opened in this test, so this handle names none.
        r.Put32(8, 0x1234);
        EXPECT_EQ(c.error, client.Request(r)) << c.name;
    }
}

TEST_F(RequestTest, ARecordOfAnotherSizeIsRefused) {
    uint8_t small[100] = {1};
    OVERLAPPED o = {};
    // The device handle is used with overlapped calls, so this direct call needs its own event.
    o.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD got = 0;
    BOOL ok = DeviceIoControl(client.Handle(), kRequestCode, small, sizeof(small), small,
                              sizeof(small), &got, &o);
    DWORD error = ok ? 0 : GetLastError();
    // The refusal may come at once or on completion; both end up in "error". Waiting here also
    // keeps the buffer and the OVERLAPPED alive until the driver is done with them.
    if (error == ERROR_IO_PENDING) error = GetOverlappedResult(client.Handle(), &o, &got, TRUE) ? 0 : GetLastError();
    CloseHandle(o.hEvent);
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), error);
}

TEST_F(RequestTest, FailRulesGiveTheCallerTheirError) {
    // The rule holds an NT status, and the caller sees the matching system error.
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_REGISTER, ZAV_SIM_ANY, ZAV_ACT_FAIL, ZAV_NT_NOT_SUPPORTED, 1));
    uint32_t session = 0, count = 0;
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_SUPPORTED), client.Register(session, count));
    EXPECT_EQ(0u, client.Register(session, count)) << "a rule with a count of 1 applies once";
    // Value 0 is a success status, which a failing rule cannot carry, so the rule itself is
    // refused.
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER),
              client.AddRule(ZAV_REQ_REGISTER, ZAV_SIM_ANY, ZAV_ACT_FAIL, 0))
        << "a failure with a success status";
}

TEST_F(RequestTest, AFailedSendIsNotCarriedOut) {
    ASSERT_TRUE(client.OpenSession());
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8F00, ZAV_ACT_FAIL, ZAV_NT_ACCESS_DENIED));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED),
              client.Send(client.Session(), client.Adapter(), LineMessage(0x8F00)));
    // The failed send must leave no trace: no reply is queued and the line is still active.
    EXPECT_EQ(0u, client.Status().queuedReplies);
    EXPECT_EQ(static_cast<uint32_t>(ZAV_LINE_ACTIVE), client.Status().condition);
}

}  // namespace
}  // namespace driver_test
