// The library's side of the adapter driver: the 332-byte request record of control code
// 0xCCCC2004 sent on an overlapped device handle, synchronously with a time limit or started
// and finished later by the thread that started it.
#pragma once
#include <windows.h>

#include <cstdint>

namespace statuslib {

constexpr DWORD kRequestCode = 0xCCCC2004;
constexpr size_t kRecordSize = 332;
constexpr DWORD kAnswerLimitMs = 10000;

enum RequestKind : uint32_t {
    kRegister = 1,
    kOpen = 2,
    kClose = 3,
    kReceive = 4,
    kSend = 5,
    kUnregister = 6,
    kReadTrace = 16,
};

// Offsets in the record.
constexpr size_t kSessionAt = 4, kHandleAt = 8, kCountAt = 8, kNamesAt = 12, kOpenNameAt = 8,
                 kOpenHandleAt = 48, kOpenStatusAt = 52, kCloseStatusAt = 12,
                 kHeaderLengthAt = 12, kDataLengthAt = 14, kReceivedAt = 16, kChannelAt = 16,
                 kSentAt = 17, kTraceCountAt = 12, kTraceBytesAt = 14, kTraceEventsAt = 16;
constexpr size_t kNameBytes = 40, kNameSlots = 8;

struct RequestRecord {
    uint8_t bytes[kRecordSize] = {};
    void Put32(size_t at, uint32_t value);
    void Put16(size_t at, uint16_t value);
    uint32_t Get32(size_t at) const;
    uint16_t Get16(size_t at) const;
};

// One request record with its completion record, for requests that may stay under way.
class PendingRequest {
public:
    PendingRequest();
    ~PendingRequest();
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    RequestRecord record;
    HANDLE Event() const { return m_overlapped.hEvent; }

    // Starts the request: 0 when it completed at once, ERROR_IO_PENDING, or its error.
    DWORD Start(HANDLE device);
    // The result of a started request once its event is set (0 or its error).
    DWORD Finish(HANDLE device);
    bool IsUnderWay() const { return m_underWay; }

private:
    OVERLAPPED m_overlapped = {};
    bool m_underWay = false;
};

// Opens the driver's device for overlapped requests; INVALID_HANDLE_VALUE when it is absent.
HANDLE OpenDriverDevice();
// One request, waited for at most `limitMs`; a request still under way then is cancelled and
// WAIT_TIMEOUT (258) returned.
DWORD Request(HANDLE device, RequestRecord& record, DWORD limitMs = kAnswerLimitMs);

}  // namespace statuslib
