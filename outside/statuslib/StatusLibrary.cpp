// The exported calls of Lumaro.dll (C calling convention, names as in Lumaro.def). Each result
// is 0 or a system error code; requests answered through the exchange return as soon as the
// driver has taken the message.
#include <windows.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "DeviceChannel.h"
#include "LibrarySession.h"
#include "LinkStateTexts.h"

using namespace statuslib;

namespace {

constexpr uint32_t kOpGsmOpen = 0x0001, kOpGsmClose = 0x0002, kOpLineGetStatus = 0x8800,
                   kOpLinkGetStatus = 0x8900, kOpTraceEnable = 0x9800, kOpTraceDisable = 0x9900,
                   kOpLineGetStatistics = 0x9A00, kOpLinkGetStatistics = 0x9B00,
                   kOpLineZeroStatistics = 0x9C00, kOpLinkZeroStatistics = 0x9D00;

// Guards both lists below. It is held only to search or change them, not during a driver request,
// which can take up to ten seconds.
std::mutex g_lock;
// Held by pointer because the threads of a session keep its address, which must not change when
// the vector grows or an element is erased.
std::vector<std::unique_ptr<LibrarySession>> g_sessions;
// Registrations (device id, session id) that TevClose has not ended yet.
std::vector<std::pair<DWORD, DWORD>> g_registrations;

// Takes a registration out of the list; false when it is not (or no longer) registered.
bool TakeRegistration(DWORD hDevice, DWORD sessionId) {
    // Search and removal happen under one lock, so of two closes for the same registration only
    // one gets true and goes on to close the device.
    std::lock_guard<std::mutex> guard(g_lock);
    for (auto it = g_registrations.begin(); it != g_registrations.end(); ++it) {
        if (it->first == hDevice && it->second == sessionId) {
            g_registrations.erase(it);
            return true;
        }
    }
    return false;
}

// Walks g_sessions without locking, so the caller must hold g_lock.
LibrarySession* Find(DWORD hDevice, DWORD sessionId, DWORD hAdapter) {
    for (const auto& session : g_sessions)
        if (session->Is(hDevice, sessionId, hAdapter)) return session.get();
    return nullptr;
}

DWORD Submit(DWORD hDevice, DWORD sessionId, DWORD hAdapter, const std::vector<uint8_t>& message,
             size_t headerLength) {
    LibrarySession* session;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        session = Find(hDevice, sessionId, hAdapter);
    }
    return session != nullptr ? session->Submit(message, headerLength) : ERROR_INVALID_HANDLE;
}

// The link stays 0 for requests that concern the line as a whole.
DWORD Line(DWORD d, DWORD s, DWORD a, uint32_t opcode, uint8_t link = 0,
           const std::vector<uint8_t>& data = {}) {
    return Submit(d, s, a, LineMessage(opcode, link, data), kLineHeader);
}

HANDLE DeviceOf(DWORD hDevice) { return reinterpret_cast<HANDLE>(hDevice); }

// Sends a message and takes its reply synchronously (the open's TevGsmOpen).
DWORD Exchange(HANDLE device, DWORD sessionId, DWORD hAdapter, const std::vector<uint8_t>& message,
               size_t headerLength, uint32_t& replyStatus) {
    // Runs before the adapter has a LibrarySession, so no answer thread is there to take the
    // reply. The message must fit in the 315 bytes behind kSentAt; the open's message has 20.
    RequestRecord send;
    send.Put32(0, kSend);
    send.Put32(kSessionAt, sessionId);
    send.Put32(kHandleAt, hAdapter);
    send.Put16(kHeaderLengthAt, static_cast<uint16_t>(headerLength));
    send.Put16(kDataLengthAt, static_cast<uint16_t>(message.size() - headerLength));
    send.bytes[kChannelAt] = 2;
    std::memcpy(send.bytes + kSentAt, message.data(), message.size());
    DWORD result = Request(device, send);
    if (result != 0) return result;
    RequestRecord receive;
    receive.Put32(0, kReceive);
    receive.Put32(kSessionAt, sessionId);
    receive.Put32(kHandleAt, hAdapter);
    result = Request(device, receive);
    // The reply starts at 16 and its status at 8 within it, so this reads offset 24. On failure
    // replyStatus keeps the caller's value.
    if (result == 0) replyStatus = receive.Get32(kReceivedAt + kStatusAt);
    return result;
}

// The status is the driver's own when the request went through, otherwise the error code of the
// request.
void CloseAdapter(HANDLE device, DWORD sessionId, DWORD hAdapter, DWORD* pStatus) {
    RequestRecord r;
    r.Put32(0, kClose);
    r.Put32(kSessionAt, sessionId);
    r.Put32(kHandleAt, hAdapter);
    const DWORD result = Request(device, r);
    if (pStatus != nullptr) *pStatus = result == 0 ? r.Get32(kCloseStatusAt) : result;
}

void CopyText(const char* text, char** ppText) {
    // The caller provides the buffer and nothing is allocated here; with the terminator it needs
    // up to 40 bytes.
    if (ppText == nullptr || *ppText == nullptr) return;
    std::strcpy(*ppText, text);  // the longest state text has 39 characters
}

}  // namespace

extern "C" {

// The device handle itself becomes the caller's device id and stays open until TevClose; it is
// closed here only when the driver refuses the registration.
DWORD __cdecl TevRegister(DWORD* phDevice, DWORD* pSessionId, DWORD* pCount, WCHAR* pNames) {
    HANDLE device = OpenDriverDevice();
    if (device == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
    RequestRecord r;
    r.Put32(0, kRegister);
    const DWORD result = Request(device, r);
    if (result != 0) {
        CloseHandle(device);
        return result;
    }
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_registrations.emplace_back(reinterpret_cast<DWORD>(device), r.Get32(kSessionAt));
    }
    if (phDevice != nullptr) *phDevice = reinterpret_cast<DWORD>(device);
    if (pSessionId != nullptr) *pSessionId = r.Get32(kSessionAt);
    if (pCount != nullptr) *pCount = r.Get32(kCountAt);
    // Eight names of 40 bytes are 320 bytes, which from offset 12 fill the record exactly to 332.
    // The caller's buffer must hold them all.
    if (pNames != nullptr) std::memcpy(pNames, r.bytes + kNamesAt, kNameSlots * kNameBytes);
    return 0;
}

// Failures come back in two ways: the return value tells of a request or setup that failed, and
// the status of a refusal by the driver or in the reply. A call can therefore return 0 and still
// have opened nothing, with an adapter handle of 0.
DWORD __cdecl TevOpen(DWORD hDevice, DWORD sessionId, const WCHAR* pName, DWORD* phAdapter,
                      DWORD* pStatus, SessionRecord* pSession) {
    HANDLE device = DeviceOf(hDevice);
    RequestRecord r;
    r.Put32(0, kOpen);
    r.Put32(kSessionAt, sessionId);
    // Copies at most 20 characters, offsets 8 to 47, so the name ends before the handle field at
    // 48. A name of the full 20 has no terminator.
    for (size_t i = 0; pName != nullptr && i < kNameBytes / 2 && pName[i] != 0; ++i)
        r.Put16(kOpenNameAt + 2 * i, static_cast<uint16_t>(pName[i]));
    DWORD result = Request(device, r);
    if (result != 0) return result;
    const DWORD hAdapter = r.Get32(kOpenHandleAt);
    DWORD status = r.Get32(kOpenStatusAt);
    if (status == 0) {
        uint32_t replyStatus = 0;
        result = Exchange(device, sessionId, hAdapter,
                          SessionMessage(kOpGsmOpen, {0, 0, 4, 0, 2, 0, 0, 0}), kSessionHeader,
                          replyStatus);
        if (result == 0) status = replyStatus;
        if (result == 0 && status == 0 && pSession != nullptr) {
            auto session = std::make_unique<LibrarySession>(device, sessionId, hAdapter, pSession);
            // The session is listed only once both threads run. Otherwise it is destroyed at the
            // end of this block, which stops a thread that did start before the adapter is closed
            // below.
            if (session->Start()) {
                std::lock_guard<std::mutex> guard(g_lock);
                g_sessions.push_back(std::move(session));
            } else {
                result = ERROR_NOT_ENOUGH_MEMORY;
            }
        } else if (result == 0 && status == 0) {
            result = ERROR_INVALID_PARAMETER;  // no session record to answer through
        }
        // The driver has already opened the adapter here, so each later failure must close it
        // again. Passing no status pointer keeps the status that explains the failure.
        if (result != 0 || status != 0) CloseAdapter(device, sessionId, hAdapter, nullptr);
    }
    if (phAdapter != nullptr) *phAdapter = result == 0 && status == 0 ? hAdapter : 0;
    if (pStatus != nullptr) *pStatus = status;
    return result;
}

// The status is set to 0 at once because the real answer comes through the exchange. The session
// stays open until TevClose.
DWORD __cdecl TevGsmClose(DWORD hDevice, DWORD sessionId, DWORD hAdapter, DWORD* pStatus) {
    if (pStatus != nullptr) *pStatus = 0;
    return Submit(hDevice, sessionId, hAdapter, SessionMessage(kOpGsmClose), kSessionHeader);
}

// The session leaves the list under the lock but is destroyed outside it, because its destructor
// waits for both threads. The order then is threads, adapter, registration, device.
DWORD __cdecl TevClose(DWORD hDevice, DWORD sessionId, DWORD hAdapter, DWORD* pStatus,
                       HANDLE hAppEvent, HANDLE hDriverEvent) {
    std::unique_ptr<LibrarySession> session;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        for (auto it = g_sessions.begin(); it != g_sessions.end(); ++it) {
            if ((*it)->Is(hDevice, sessionId, hAdapter)) {
                session = std::move(*it);
                g_sessions.erase(it);
                break;
            }
        }
    }
    if (pStatus != nullptr) *pStatus = 0;
    // Without an open adapter (the caller's open did not go through) the registration alone ends.
    if (!TakeRegistration(hDevice, sessionId)) return ERROR_INVALID_HANDLE;
    HANDLE device = DeviceOf(hDevice);
    if (session) {
        session.reset();  // its threads end here, before the caller frees the exchange
        CloseAdapter(device, sessionId, hAdapter, pStatus);
    }
    RequestRecord r;
    r.Put32(0, kUnregister);
    r.Put32(kSessionAt, sessionId);
    Request(device, r);
    CloseHandle(device);
    // The call takes over the caller's two events and closes them last, since the answer thread
    // uses them until the session is gone. After the early ERROR_INVALID_HANDLE return they remain
    // open.
    if (hAppEvent != nullptr) CloseHandle(hAppEvent);
    if (hDriverEvent != nullptr) CloseHandle(hDriverEvent);
    return 0;
}

// The mask travels as four data bytes, lowest first: 0x0103 becomes 03 01 00 00.
DWORD __cdecl TevLineTraceControlEnable(DWORD d, DWORD s, DWORD a, DWORD traceMask) {
    return Line(d, s, a, kOpTraceEnable, 0,
                {uint8_t(traceMask), uint8_t(traceMask >> 8), uint8_t(traceMask >> 16),
                 uint8_t(traceMask >> 24)});
}

DWORD __cdecl TevLineTraceControlDisable(DWORD d, DWORD s, DWORD a) {
    return Line(d, s, a, kOpTraceDisable);
}

DWORD __cdecl TevLineGetStatus(DWORD d, DWORD s, DWORD a) { return Line(d, s, a, kOpLineGetStatus); }

// Only the low byte of the link number is sent, so 0x102 addresses link 2.
DWORD __cdecl TevLinkGetStatus(DWORD d, DWORD s, DWORD a, DWORD link) {
    return Line(d, s, a, kOpLinkGetStatus, uint8_t(link));
}

DWORD __cdecl TevLineGetStatistics(DWORD d, DWORD s, DWORD a) {
    return Line(d, s, a, kOpLineGetStatistics);
}

DWORD __cdecl TevLinkGetStatistics(DWORD d, DWORD s, DWORD a, DWORD link) {
    return Line(d, s, a, kOpLinkGetStatistics, uint8_t(link));
}

DWORD __cdecl TevLineZeroStatistics(DWORD d, DWORD s, DWORD a) {
    return Line(d, s, a, kOpLineZeroStatistics);
}

DWORD __cdecl TevLinkZeroStatistics(DWORD d, DWORD s, DWORD a, DWORD link) {
    return Line(d, s, a, kOpLinkZeroStatistics, uint8_t(link));
}

// Only the low byte of the state counts: 0x107 gives the text of state 7. The result is 0 even for
// an unknown state or a missing buffer.
DWORD __cdecl GetL2LinkStateString(int state, char** ppText) {
    CopyText(L2LinkStateText(state & 0xFF), ppText);
    return 0;
}

DWORD __cdecl GetL3LinkStateString(int state, char** ppText) {
    CopyText(L3LinkStateText(state & 0xFF), ppText);
    return 0;
}

}  // extern "C"
