#include "TevDriver.h"

#include <algorithm>
#include <cstring>

#include "AfxGlobals.h"
#include "res/resource.h"

static_assert(kTevTimedOut == WAIT_TIMEOUT && kTevInvalidParameter == ERROR_INVALID_PARAMETER &&
              kTevInvalidData == ERROR_INVALID_DATA);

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
    if (size > kTevRequestSize) return ERROR_INVALID_PARAMETER;
    auto* pending = new PendingIoctl;
    pending->device = device;
    pending->overlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!pending->overlapped.hEvent) {
        DWORD error = GetLastError();
        delete pending;
        return error;
    }
    std::memcpy(pending->bytes, record.bytes, size);

    DWORD transferred = 0, result = 0;
    if (DeviceIoControl(device, kTevControlCode, pending->bytes, size, pending->bytes, size,
                        &transferred, &pending->overlapped)) {
        result = 0;
    } else if ((result = GetLastError()) == ERROR_IO_PENDING) {
        if (WaitForSingleObject(pending->overlapped.hEvent, g_timeout) == WAIT_TIMEOUT) {
            // The driver still owns the buffer and the completion record: keep both.
            g_outstanding.push_back(pending);
            AfxMessageBox(IDS_DEVICE_TIMEOUT, MB_OK);
            return WAIT_TIMEOUT;
        }
        result = GetOverlappedResult(device, &pending->overlapped, &transferred, FALSE) ? 0 : GetLastError();
    }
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

    device = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        return error != 0 && version.dwMinorVersion < 10 ? error : ERROR_INVALID_HANDLE;
    }

    CTevDeviceChannel channel(device);
    uint32_t id = 0, count = 0;
    DWORD result = TevRegisterSession(channel, id, count, names);
    if (result != 0) return result;
    session = id;
    adapterCount = count;
    return 0;
}

uint32_t CTevDeviceChannel::Request(TevRequest& record) { return TevIoctl(m_device, record, kTevRequestSize); }

void CTevDeviceChannel::CloseDevice() {
    CloseHandle(m_device);
    // Closing the handle cancels what timed out on it; free those records once they complete.
    ReleaseCompleted(m_device, 2000);
}

DWORD TevOpen(HANDLE device, DWORD session, const uint8_t* name, DWORD& adapter, DWORD& openStatus,
              TevSessionRecord& sessionRecord) {
    CTevDeviceChannel channel(device);
    uint32_t handle = adapter, status = openStatus;
    DWORD result = TevOpen(channel, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(device)), session, name,
                           handle, status, sessionRecord);
    adapter = handle;
    openStatus = status;
    return result;
}

DWORD TevSendMessage(HANDLE device, DWORD session, DWORD adapter, uint8_t channel,
                     uint16_t headerLength, uint16_t dataLength, const uint8_t* message) {
    CTevDeviceChannel driver(device);
    return TevSendMessage(driver, session, adapter, channel, headerLength, dataLength, message);
}

DWORD TevReceiveMessage(HANDLE device, DWORD session, DWORD adapter, uint16_t& headerLength,
                        uint16_t& dataLength, std::vector<uint8_t>& message) {
    CTevDeviceChannel channel(device);
    return TevReceiveMessage(channel, session, adapter, headerLength, dataLength, message);
}

DWORD TevClose(HANDLE device, DWORD session, DWORD adapter, DWORD& closeStatus) {
    CTevDeviceChannel channel(device);
    uint32_t status = closeStatus;
    DWORD result = TevClose(channel, session, adapter, status);
    closeStatus = status;
    return result;
}

DWORD TevUnregister(HANDLE device, DWORD session) {
    CTevDeviceChannel channel(device);
    return TevUnregister(channel, session);
}

DWORD TevGsmClose(HANDLE device, DWORD session, DWORD adapter) {
    CTevDeviceChannel channel(device);
    return TevGsmClose(channel, session, adapter);
}

DWORD TevLineGetStatus(HANDLE device, DWORD session, DWORD adapter) {
    CTevDeviceChannel channel(device);
    return TevLineGetStatus(channel, session, adapter);
}

DWORD TevLineDisable(HANDLE device, DWORD session, DWORD adapter) {
    CTevDeviceChannel channel(device);
    return TevLineDisable(channel, session, adapter);
}

DWORD TevLineEnable(HANDLE device, DWORD session, DWORD adapter) {
    CTevDeviceChannel channel(device);
    return TevLineEnable(channel, session, adapter);
}

DWORD TevLineSetConfig(HANDLE device, DWORD session, DWORD adapter, int switchStyle) {
    CTevDeviceChannel channel(device);
    return TevLineSetConfig(channel, session, adapter, switchStyle);
}

DWORD TevLinkGetStatus(HANDLE device, DWORD session, DWORD adapter, int link) {
    CTevDeviceChannel channel(device);
    return TevLinkGetStatus(channel, session, adapter, link);
}

DWORD TevCallGetStatus(HANDLE device, DWORD session, DWORD adapter, int link, int call) {
    CTevDeviceChannel channel(device);
    return TevCallGetStatus(channel, session, adapter, link, call);
}

DWORD TevLinkSetConfig(HANDLE device, DWORD session, DWORD adapter, const char* spid,
                       const char* dn, const char* subAddress, int link) {
    CTevDeviceChannel channel(device);
    return TevLinkSetConfig(channel, session, adapter, spid, dn, subAddress, link);
}

void TevShutdown(HANDLE device, DWORD session, DWORD adapter) {
    CTevDeviceChannel channel(device);
    TevShutdown(channel, session, adapter);
}
