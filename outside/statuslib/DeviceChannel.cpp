/*
 * Carries fixed-size records to the driver and back as overlapped device control requests. Request
 * copies the caller's record into a PendingRequest, starts it, waits up to a limit and copies the
 * answer back on success. The same buffer serves as input and output, so a PendingRequest must
 * outlive its call; Finish belongs after a Start that returned ERROR_IO_PENDING.
 */
#include "DeviceChannel.h"

namespace statuslib {

void RequestRecord::Put32(size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void RequestRecord::Put16(size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

uint32_t RequestRecord::Get32(size_t at) const {
    // The top byte is widened before the shift, which would otherwise reach the sign bit of an
    // int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t RequestRecord::Get16(size_t at) const {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

PendingRequest::PendingRequest() { m_overlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr); }

PendingRequest::~PendingRequest() { CloseHandle(m_overlapped.hEvent); }

DWORD PendingRequest::Start(HANDLE device) {
    ResetEvent(m_overlapped.hEvent);
    DWORD transferred = 0;
    m_underWay = false;
    if (DeviceIoControl(device, kRequestCode, record.bytes, kRecordSize, record.bytes, kRecordSize,
                        &transferred, &m_overlapped))
        return 0;
    const DWORD error = GetLastError();
    m_underWay = error == ERROR_IO_PENDING;
    return error;
}

DWORD PendingRequest::Finish(HANDLE device) {
    DWORD transferred = 0;
    m_underWay = false;
    return GetOverlappedResult(device, &m_overlapped, &transferred, TRUE) ? 0 : GetLastError();
}

HANDLE OpenDriverDevice() {
    // Without the overlapped flag, DeviceIoControl would block and the time limit could not work.
    return CreateFileA("\\\\.\\ZAVUDEREZ", GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OVERLAPPED, nullptr);
}

DWORD Request(HANDLE device, RequestRecord& record, DWORD limitMs) {
    PendingRequest request;
    request.record = record;
    DWORD result = request.Start(device);
    if (result == ERROR_IO_PENDING) {
        if (WaitForSingleObject(request.Event(), limitMs) != WAIT_OBJECT_0) {
            // Finish waits for the cancelled call to end, since the driver may use the local
            // record until then. A late success still counts as a timeout.
            CancelIo(device);
            request.Finish(device);
            return WAIT_TIMEOUT;
        }
        result = request.Finish(device);
    }
    if (result == 0) record = request.record;
    return result;
}

}  // namespace statuslib
