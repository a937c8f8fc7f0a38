// A user-mode client of the simulated adapter driver for tests: the request record laid out by
// hand from the wire description, overlapped requests with a time limit, simulation control.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SimCommands.h"
#include "SimControl.h"

namespace driver_test {

constexpr DWORD kRequestCode = 0xCCCC2004;
constexpr size_t kRecordSize = 332;
constexpr DWORD kTimedOut = 258;

// The 332-byte request record with little-endian field access.
struct Record {
    uint8_t bytes[kRecordSize] = {};
    void Put32(size_t offset, uint32_t value);
    void Put16(size_t offset, uint16_t value);
    uint32_t Get32(size_t offset) const;
    uint16_t Get16(size_t offset) const;
};

// A message as the programs build it: header, then data.
struct Message {
    std::vector<uint8_t> bytes;
    uint16_t headerLength = 0;
    uint16_t DataLength() const { return static_cast<uint16_t>(bytes.size() - headerLength); }
    uint32_t Status() const;  // header offset 8
    uint32_t Opcode() const;
    const uint8_t* Data() const { return bytes.data() + headerLength; }
};

// Class 2 message for the line (link 0), a link, or a call.
Message LineMessage(uint32_t opcode, uint8_t link = 0, uint8_t call = 0,
                    const std::vector<uint8_t>& data = {});
Message GsmOpenMessage();
Message GsmCloseMessage();
Message LineSetConfigMessage(uint16_t switchStyle);
Message LinkSetConfigMessage(uint8_t link, const std::string& dn, const std::string& subAddress,
                             const std::string& spid);

// One traced event as the read-trace request delivers it.
struct TraceEvent {
    uint8_t type = 0, direction = 0, link = 0;
    std::vector<uint8_t> bytes;
};

// An overlapped request still under way; its record and completion record live here until it
// has completed, also after the caller gave up waiting.
struct PendingRequest {
    Record record;
    OVERLAPPED overlapped = {};
    DWORD transferred = 0;
    bool pending = false;
    PendingRequest() { overlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr); }
    ~PendingRequest() { CloseHandle(overlapped.hEvent); }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
};

class DriverClient : public SimCommands<DriverClient> {
public:
    DriverClient() = default;
    ~DriverClient();
    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    // Opens the device by name; returns 0 or the system error.
    DWORD OpenDevice(const char* name = "\\\\.\\ZAVUDEREZ.VXD");
    void CloseDevice();
    HANDLE Handle() const { return m_device; }

    // One request: 0, the system error, or 258 when it did not complete within `limitMs` (it is
    // then cancelled and waited for, so that nothing outlives the call).
    DWORD Request(Record& record, DWORD limitMs = 5000);
    // Starts a request and leaves it under way; 0 when it completed at once, 997 when pending.
    DWORD Start(PendingRequest& request);
    // Waits for a started request: 0, its error, or 258 (still under way).
    DWORD Wait(PendingRequest& request, DWORD limitMs);

    // Simulation control: the command, and the record it reports into `out`.
    DWORD Sim(const ZavSimCommand& command, void* out = nullptr, DWORD outSize = 0);

    // The request layer, as the programs use it.
    DWORD Register(uint32_t& session, uint32_t& count, std::vector<std::wstring>* names = nullptr);
    DWORD OpenAdapter(uint32_t session, const wchar_t* name, uint32_t& handle, uint32_t& status);
    DWORD CloseAdapter(uint32_t session, uint32_t handle, uint32_t& status);
    DWORD Unregister(uint32_t session);
    DWORD Send(uint32_t session, uint32_t handle, const Message& message, uint8_t channel = 2);
    DWORD Receive(uint32_t session, uint32_t handle, Message& reply, DWORD limitMs = 5000);
    // Send, then receive its reply.
    DWORD Exchange(uint32_t session, uint32_t handle, const Message& message, Message& reply);

    // The trace events waiting for the test's open adapter (one read-trace request).
    DWORD ReadTrace(std::vector<TraceEvent>& events);

    // Register, open the first adapter and exchange TevGsmOpen: a session ready for messages.
    bool OpenSession();
    uint32_t Session() const { return m_session; }
    uint32_t Adapter() const { return m_adapter; }
    DWORD Exchange(const Message& message, Message& reply) {
        return Exchange(m_session, m_adapter, message, reply);
    }

private:
    HANDLE m_device = INVALID_HANDLE_VALUE;
    uint32_t m_session = 0;
    uint32_t m_adapter = 0;
};

// Waits until `condition` holds, checking every few milliseconds, for at most `limitMs`.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD limitMs = 5000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > limitMs) return false;
        Sleep(5);
    }
    return true;
}

}  // namespace driver_test
