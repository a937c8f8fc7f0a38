/*
 * Talks to the adapter's device driver through one control code, with a time limit on each
 * request. The public functions build a TevRequest, and TevIoctl runs it on a private copy and
 * copies the answer back. A session goes through TevRegister, TevOpen, any number of messages,
 * TevClose and TevUnregister. The message functions only send; their reply has to be fetched with
 * TevReceiveMessage. Requests that timed out stay in g_outstanding, shared by all devices, until a
 * later call finds them completed.
 */
#include "TevDriver.h"

#include <algorithm>
#include <cstring>

#include "HalvexBriCfgApp.h"
#include "AfxGlobals.h"
#include "res/resource.h"

namespace {

// In milliseconds. It is read when a wait begins, so a change does not affect a wait already
// running.
DWORD g_timeout = 10000;

// One request under way: the completion record and the buffer the driver answers into. A request
// that timed out stays here until the driver completes or cancels it.
struct PendingIoctl {
    OVERLAPPED overlapped = {};
    HANDLE device = nullptr;
    uint8_t bytes[kTevRequestSize] = {};
};
// Owns its entries: each must go through Release once and leave the list in the same pass.
std::vector<PendingIoctl*> g_outstanding;

// Only for a request the driver has finished with, since it frees the buffer and the completion
// record the driver writes to.
void Release(PendingIoctl* pending) {
    CloseHandle(pending->overlapped.hEvent);
    delete pending;
}

// Frees the timed-out requests that have completed since; waits up to `waitMs` for those of
// `device` (after its handle was closed, which cancels them).
void ReleaseCompleted(HANDLE device, DWORD waitMs) {
    auto done = [&](PendingIoctl* pending) {
        // The limit applies to each request, not to the whole pass: with 2000 ms, three stuck
        // requests of the device can take six seconds. Requests of other devices are only polled.
        DWORD wait = pending->device == device ? waitMs : 0;
        if (WaitForSingleObject(pending->overlapped.hEvent, wait) != WAIT_OBJECT_0) return false;
        Release(pending);
        return true;
    };
    // remove_if calls done once for each entry, so no request is released twice, and erase then
    // drops the leftover slots.
    g_outstanding.erase(std::remove_if(g_outstanding.begin(), g_outstanding.end(), done),
                        g_outstanding.end());
}

// A result of 0 means that the driver took the message, not that the adapter has answered it.
DWORD SendRequestMessage(HANDLE device, DWORD session, DWORD adapter, const TevMessage& message) {
    return TevSendMessage(device, session, adapter, kTevChannel, message.headerLength,
                          message.DataLength(), message.bytes.data());
}

}  // namespace

DWORD TevRequestTimeout() { return g_timeout; }
void TevSetRequestTimeout(DWORD milliseconds) { g_timeout = milliseconds; }
size_t TevOutstandingRequests() {
    // Completed requests are dropped first, so the count covers only those the driver still holds.
    ReleaseCompleted(nullptr, 0);
    return g_outstanding.size();
}

DWORD TevIoctl(HANDLE device, TevRequest& record, DWORD size) {
    ReleaseCompleted(nullptr, 0);
    // Checked before the copy below, which would otherwise run past the fixed buffer.
    if (size > kTevRequestSize) return ERROR_INVALID_PARAMETER;
    auto* pending = new PendingIoctl;
    pending->device = device;
    // A manual-reset event stays signalled after a wait, so a completion is still visible to a
    // later poll in ReleaseCompleted.
    pending->overlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!pending->overlapped.hEvent) {
        DWORD error = GetLastError();
        delete pending;
        return error;
    }
    // The driver works on this heap copy because the caller's record is usually a local that would
    // be gone when a timed-out request completes.
    std::memcpy(pending->bytes, record.bytes, size);

    DWORD transferred = 0, result = 0;
    if (DeviceIoControl(device, kTevControlCode, pending->bytes, size, pending->bytes, size,
                        &transferred, &pending->overlapped)) {
        result = 0;
    } else if ((result = GetLastError()) == ERROR_IO_PENDING) {
        if (WaitForSingleObject(pending->overlapped.hEvent, g_timeout) == WAIT_TIMEOUT) {
            // The driver still owns the buffer and the completion record: keep both.
            g_outstanding.push_back(pending);
            // The request is already listed when the box opens, because the box runs a message
            // loop in which another request may start. The caller's record is left unchanged.
            AfxMessageBox(IDS_DEVICE_TIMEOUT, MB_OK);
            return kTevTimedOut;
        }
        // The wait is over, so the result is fetched without waiting again.
        result = GetOverlappedResult(device, &pending->overlapped, &transferred, FALSE) ? 0 : GetLastError();
    }
    // Reached on success and on errors other than a timeout; the driver is done with the buffer,
    // so it can be copied back and freed.
    std::memcpy(record.bytes, pending->bytes, size);
    Release(pending);
    return result;
}

DWORD TevRegister(HANDLE& device, DWORD& session, DWORD& adapterCount,
                  uint8_t names[kTevNameSlots][kTevNameBytes]) {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) {
        AfxMessageBox("FATAL - Cannot determine Platform Version", MB_OK);
        return ERROR_INVALID_FUNCTION;
    }
    const char* name = nullptr;
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) name = "\\\\.\\ZAVUDEREZ";
    else if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) name = "\\\\.\\ZAVUDEREZ.VXD";
    else {
        AfxMessageBox("FATAL - Unsupported Platform Version", MB_OK);
        return ERROR_INVALID_FUNCTION;
    }

    // Share mode 0 makes a second open fail while this handle exists. FILE_FLAG_OVERLAPPED is what
    // lets TevIoctl stop waiting at its time limit.
    device = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        // The system's own error is passed on only for a minor version below 10: error 2 stays 2
        // under minor version 1 but becomes ERROR_INVALID_HANDLE under 10.
        return error != 0 && version.dwMinorVersion < 10 ? error : ERROR_INVALID_HANDLE;
    }

    TevRequest record;
    TevPrepareRegister(record);
    DWORD result = TevIoctl(device, record, kTevRequestSize);
    // The device handle is already set here, so after a failed registration the caller still holds
    // it open.
    if (result != 0) return result;
    session = record.Get32(TevField::Session);
    adapterCount = record.Get32(TevField::AdapterCount);
    std::memcpy(names, record.bytes + TevField::Names, kTevNameSlots * kTevNameBytes);
    return 0;
}

DWORD TevOpen(HANDLE device, DWORD session, const uint8_t* name, DWORD& adapter, DWORD& openStatus,
              TevSessionRecord& sessionRecord) {
    TevRequest record;
    TevPrepareOpen(record, session, name);
    DWORD result = TevIoctl(device, record, kTevRequestSize);
    if (result != 0) return result;
    adapter = record.Get32(TevField::OpenHandle);
    // The status is handed out without being tested; a return of 0 says only that the exchanges
    // went through.
    openStatus = record.Get32(TevField::OpenStatus);
    sessionRecord.device = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(device));
    sessionRecord.session = session;
    sessionRecord.adapter = adapter;

    result = SendRequestMessage(device, session, adapter, TevGsmOpenMessage());
    if (result != 0) return result;
    uint16_t headerLength = 0, dataLength = 0;
    std::vector<uint8_t> reply;
    // The reply's content is dropped, but it has to be received here, or the next receive could
    // take it for the answer to a later message.
    return TevReceiveMessage(device, session, adapter, headerLength, dataLength, reply);
}

DWORD TevSendMessage(HANDLE device, DWORD session, DWORD adapter, uint8_t channel,
                     uint16_t headerLength, uint16_t dataLength, const uint8_t* message) {
    TevRequest record;
    if (!TevPrepareSend(record, session, adapter, channel, headerLength, dataLength, message))
        return ERROR_INVALID_PARAMETER;
    return TevIoctl(device, record, kTevRequestSize);
}

DWORD TevReceiveMessage(HANDLE device, DWORD session, DWORD adapter, uint16_t& headerLength,
                        uint16_t& dataLength, std::vector<uint8_t>& message) {
    TevRequest record;
    TevPrepareReceive(record, session, adapter);
    DWORD result = TevIoctl(device, record, kTevRequestSize);
    if (result != 0) return result;
    // A reply longer than the record holds cannot be whole: it is dropped.
    return TevParseReceived(record, headerLength, dataLength, message) ? 0 : ERROR_INVALID_DATA;
}

DWORD TevClose(HANDLE device, DWORD session, DWORD adapter, DWORD& closeStatus) {
    TevRequest record;
    TevPrepareClose(record, session, adapter);
    DWORD result = TevIoctl(device, record, kTevRequestSize);
    // On failure closeStatus keeps the caller's value.
    if (result == 0) closeStatus = record.Get32(TevField::CloseStatus);
    return result;
}

DWORD TevUnregister(HANDLE device, DWORD session) {
    TevRequest record;
    TevPrepareUnregister(record, session);
    DWORD result = TevIoctl(device, record, kTevRequestSize);
    // The handle is closed even when the request failed, so the caller must not use it again.
    // Closing comes before the wait because it is what cancels the pending requests.
    CloseHandle(device);
    // Closing the handle cancels what timed out on it; free those records once they complete.
    ReleaseCompleted(device, 2000);
    return result;
}

DWORD TevGsmClose(HANDLE device, DWORD session, DWORD adapter) {
    return SendRequestMessage(device, session, adapter, TevSessionMessage(TevOpGsmClose));
}

DWORD TevLineGetStatus(HANDLE device, DWORD session, DWORD adapter) {
    // A request about the whole line passes 0 for link and call; TevLinkGetStatus fills in the
    // link, and TevCallGetStatus both.
    return SendRequestMessage(device, session, adapter, TevLineMessage(TevOpLineGetStatus, 0, 0));
}

DWORD TevLineDisable(HANDLE device, DWORD session, DWORD adapter) {
    return SendRequestMessage(device, session, adapter, TevLineMessage(TevOpLineDisable, 0, 0));
}

DWORD TevLineEnable(HANDLE device, DWORD session, DWORD adapter) {
    return SendRequestMessage(device, session, adapter, TevLineMessage(TevOpLineEnable, 0, 0));
}

DWORD TevLineSetConfig(HANDLE device, DWORD session, DWORD adapter, int switchStyle) {
    return SendRequestMessage(device, session, adapter, TevLineSetConfigMessage(switchStyle));
}

DWORD TevLinkGetStatus(HANDLE device, DWORD session, DWORD adapter, int link) {
    return SendRequestMessage(device, session, adapter, TevLineMessage(TevOpLinkGetStatus, link, 0));
}

DWORD TevCallGetStatus(HANDLE device, DWORD session, DWORD adapter, int link, int call) {
    return SendRequestMessage(device, session, adapter, TevLineMessage(TevOpCallGetStatus, link, call));
}

DWORD TevLinkSetConfig(HANDLE device, DWORD session, DWORD adapter, const char* spid,
                       const char* dn, const char* subAddress, int link) {
    return SendRequestMessage(device, session, adapter, TevLinkSetConfigMessage(link, spid, dn, subAddress));
}

// The adapter is closed and the session unregistered only after the reply to the close message has
// come in. TevUnregister runs whatever TevClose returns, and it closes the device handle.
void TevShutdown(HANDLE device, DWORD session, DWORD adapter) {
    TevGsmClose(device, session, adapter);
    uint16_t headerLength = 0, dataLength = 0;
    std::vector<uint8_t> reply;
    if (TevReceiveMessage(device, session, adapter, headerLength, dataLength, reply) != 0) return;
    DWORD closeStatus = 0;
    TevClose(device, session, adapter, closeStatus);
    TevUnregister(device, session);
}
