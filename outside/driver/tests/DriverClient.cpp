/*
 * Talks to the simulated adapter driver for its tests: builds request records and messages byte by
 * byte, passes them to the device with overlapped I/O and unpacks what comes back. The calls for
 * sessions, adapters, messages and traces all go through Request, which joins Start and Wait and
 * gives up after a time limit; Sim has its own path for simulation control. OpenSession leaves the
 * session and adapter handle in the object, and ReadTrace needs them there. Return codes tell only
 * whether the transfer worked; the driver's own status arrives separately, in an out parameter or
 * in the reply message.
 */
#include "DriverClient.h"

#include <cstring>

namespace driver_test {

// Written byte by byte, so the result is little-endian on any host and the offset needs no
// alignment. 0x9400 becomes 00 94 00 00.
void Record::Put32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Record::Put16(size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

uint32_t Record::Get32(size_t offset) const {
    // The top byte is widened to unsigned first; as an int, a value from 0x80 up would be shifted
    // into the sign bit.
    return bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) |
           (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

uint16_t Record::Get16(size_t offset) const {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

static uint32_t Read32(const std::vector<uint8_t>& b, size_t offset) {
    // A message too short for the field reads as all ones, so a missing status cannot pass for 0,
    // success.
    if (b.size() < offset + 4) return 0xFFFFFFFF;
    return b[offset] | (b[offset + 1] << 8) | (b[offset + 2] << 16) |
           (static_cast<uint32_t>(b[offset + 3]) << 24);
}

uint32_t Message::Status() const { return Read32(bytes, 8); }
uint32_t Message::Opcode() const { return Read32(bytes, 4); }

static void Append16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

static void Append32(std::vector<uint8_t>& b, uint32_t v) {
    Append16(b, static_cast<uint16_t>(v));
    Append16(b, static_cast<uint16_t>(v >> 16));
}

// Builds the 12-byte header of class 1: two 16-bit words, the opcode and a zero status. The data
// goes behind it, and headerLength tells where it begins.
static Message SessionMessage(uint32_t opcode, const std::vector<uint8_t>& data) {
    Message m;
    Append16(m.bytes, 1);
    Append16(m.bytes, 1);
    Append32(m.bytes, opcode);
    Append32(m.bytes, 0);
    m.headerLength = 12;
    m.bytes.insert(m.bytes.end(), data.begin(), data.end());
    return m;
}

Message LineMessage(uint32_t opcode, uint8_t link, uint8_t call, const std::vector<uint8_t>& data) {
    Message m;
    Append16(m.bytes, 2);
    Append16(m.bytes, 1);
    Append32(m.bytes, opcode);
    Append32(m.bytes, 0);
    // Tag, link and call share one little-endian word: link 2 and call 1 give 0x00010211, bytes 11
    // 02 01 00.
    Append32(m.bytes, 0x11u + link * 256u + call * 65536u);
    m.headerLength = 16;
    m.bytes.insert(m.bytes.end(), data.begin(), data.end());
    return m;
}

Message GsmOpenMessage() { return SessionMessage(1, {0, 0, 4, 0, 2, 0, 0, 0}); }
Message GsmCloseMessage() { return SessionMessage(2, {}); }

Message LineSetConfigMessage(uint16_t switchStyle) {
    std::vector<uint8_t> data;
    Append16(data, switchStyle);
    Append16(data, 0);
    return LineMessage(0x9400, 0, 0, data);
}

// The length byte counts the text alone, without the padding, so a text may have at most 255
// characters. An empty text still makes an element of four bytes.
static void AppendElement(std::vector<uint8_t>& b, uint8_t tag, const std::string& text) {
    b.push_back(tag);
    b.push_back(static_cast<uint8_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    // Fills tag, length and text up to a multiple of four. Seven characters make 9 bytes and need
    // 3 more: (2 - 7) % 4 is -1, and adding 4 gives 3. The second step is needed because the
    // remainder of a negative number is negative in C++.
    const size_t padding = ((2 - static_cast<int>(text.size())) % 4 + 4) % 4;
    b.insert(b.end(), padding, 0xEE);
}

Message LinkSetConfigMessage(uint8_t link, const std::string& dn, const std::string& subAddress,
                             const std::string& spid) {
    // The fixed block of eight bytes that comes before the elements, the size TEV_LINK_BLOCK
    // states.
    std::vector<uint8_t> data = {0, 0, 1, 0, 0, 0, 1, 0};
    AppendElement(data, 0xFA, dn);
    AppendElement(data, 0xFB, subAddress);
    AppendElement(data, 0xFC, spid);
    data.insert(data.end(), 8, 0xCD);  // filler the sender does not set
    return LineMessage(0x9600, link, 0, data);
}

DriverClient::~DriverClient() { CloseDevice(); }

// Closes a device opened earlier, so that its handle is not lost. The overlapped flag is what lets
// Start return while the driver still holds a request.
DWORD DriverClient::OpenDevice(const char* name) {
    CloseDevice();
    m_device = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    return m_device == INVALID_HANDLE_VALUE ? GetLastError() : 0;
}

void DriverClient::CloseDevice() {
    if (m_device != INVALID_HANDLE_VALUE) CloseHandle(m_device);
    m_device = INVALID_HANDLE_VALUE;
    // Session and adapter were obtained through the closed handle, so they are forgotten with it.
    // Calling this twice does no harm.
    m_session = 0;
    m_adapter = 0;
}

// The record is both input and output, and the system keeps pointers to it and to the OVERLAPPED.
// While the request is pending it must therefore stay alive and must not move. Returns 0 when it
// was answered at once, ERROR_IO_PENDING when Wait has to follow.
DWORD DriverClient::Start(PendingRequest& request) {
    ResetEvent(request.overlapped.hEvent);
    request.pending = false;
    if (DeviceIoControl(m_device, kRequestCode, request.record.bytes, kRecordSize,
                        request.record.bytes, kRecordSize, &request.transferred,
                        &request.overlapped))
        return 0;
    const DWORD error = GetLastError();
    request.pending = error == ERROR_IO_PENDING;
    return error;
}

DWORD DriverClient::Wait(PendingRequest& request, DWORD limitMs) {
    // Nothing is outstanding; if the request failed at once, Start has already returned the error.
    if (!request.pending) return 0;
    // On a timeout the request stays pending, so it can be waited for again or cancelled.
    if (WaitForSingleObject(request.overlapped.hEvent, limitMs) == WAIT_TIMEOUT) return kTimedOut;
    request.pending = false;
    if (GetOverlappedResult(m_device, &request.overlapped, &request.transferred, FALSE)) return 0;
    return GetLastError();
}

DWORD DriverClient::Request(Record& record, DWORD limitMs) {
    PendingRequest request;
    request.record = record;
    DWORD result = Start(request);
    if (result == ERROR_IO_PENDING) {
        result = Wait(request, limitMs);
        if (result == kTimedOut) {
            // The request lives on this stack frame, so it must have ended before the function
            // returns, or the driver's answer would be written into dead memory. CancelIo only
            // asks for the end, hence the wait without limit. It also cancels other requests this
            // thread has outstanding on the device.
            CancelIo(m_device);
            Wait(request, INFINITE);
        }
    }
    record = request.record;
    return result;
}

DWORD DriverClient::Sim(const ZavSimCommand& command, void* out, DWORD outSize) {
    // The output shares the system buffer with the command; both sizes are given in full.
    std::vector<uint8_t> buffer(outSize > sizeof(command) ? outSize : sizeof(command));
    std::memcpy(buffer.data(), &command, sizeof(command));
    OVERLAPPED overlapped = {};
    // Each call has its own event, so waiting for it cannot be confused with another request
    // outstanding on the same handle.
    overlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD transferred = 0;
    DWORD result = 0;
    if (!DeviceIoControl(m_device, ZAV_IOCTL_SIM_CONTROL, buffer.data(), sizeof(command),
                         buffer.data(), outSize, &transferred, &overlapped)) {
        result = GetLastError();
        if (result == ERROR_IO_PENDING)
            result = GetOverlappedResult(m_device, &overlapped, &transferred, TRUE) ? 0
                                                                                    : GetLastError();
    }
    CloseHandle(overlapped.hEvent);
    // The caller's memory is written only on success.
    if (result == 0 && out != nullptr) std::memcpy(out, buffer.data(), outSize);
    return result;
}

DWORD DriverClient::Register(uint32_t& session, uint32_t& count, std::vector<std::wstring>* names) {
    Record r;
    r.Put32(0, 1);
    const DWORD result = Request(r);
    if (result != 0) return result;
    session = r.Get32(4);
    count = r.Get32(8);
    if (names != nullptr) {
        names->clear();
        // All eight slots are returned, empty ones as empty strings, so a position in names is the
        // slot number. Slots are 40 bytes apart: slot 2 starts at 12 + 80 = 92.
        for (int i = 0; i < 8; ++i) {
            std::wstring name;
            // A name that fills its 20 characters has no terminating zero, so the count has to
            // stop the loop too.
            for (int c = 0; c < 20 && r.Get16(12 + 40 * i + 2 * c) != 0; ++c)
                name.push_back(static_cast<wchar_t>(r.Get16(12 + 40 * i + 2 * c)));
            names->push_back(name);
        }
    }
    return 0;
}

DWORD DriverClient::OpenAdapter(uint32_t session, const wchar_t* name, uint32_t& handle,
                                uint32_t& status) {
    Record r;
    r.Put32(0, 2);
    r.Put32(4, session);
    // The name field ends where the handle begins, at 8 + 40 = 48, so a longer name is cut to 20
    // characters.
    for (int c = 0; c < 20 && name[c] != 0; ++c) r.Put16(8 + 2 * c, static_cast<uint16_t>(name[c]));
    const DWORD result = Request(r);
    if (result != 0) return result;
    handle = r.Get32(48);
    status = r.Get32(52);
    // 0 means only that the driver answered. Whether the adapter was opened is in status, and the
    // handle is of use only if that is 0.
    return 0;
}

DWORD DriverClient::CloseAdapter(uint32_t session, uint32_t handle, uint32_t& status) {
    Record r;
    r.Put32(0, 3);
    r.Put32(4, session);
    r.Put32(8, handle);
    const DWORD result = Request(r);
    if (result == 0) status = r.Get32(12);
    return result;
}

DWORD DriverClient::Unregister(uint32_t session) {
    Record r;
    r.Put32(0, 6);
    r.Put32(4, session);
    return Request(r);
}

DWORD DriverClient::Send(uint32_t session, uint32_t handle, const Message& message,
                         uint8_t channel) {
    Record r;
    r.Put32(0, 5);
    r.Put32(4, session);
    r.Put32(8, handle);
    r.Put16(12, message.headerLength);
    r.Put16(14, message.DataLength());
    r.bytes[16] = channel;
    // The message starts at the odd offset 17, behind the channel byte. Header and data together
    // may take at most TEV_MAX_SENT, 315 bytes.
    std::memcpy(r.bytes + 17, message.bytes.data(), message.bytes.size());
    return Request(r);
}

// The driver may hold this request until a reply exists, so the limit decides how long a test
// waits for one that never comes.
DWORD DriverClient::Receive(uint32_t session, uint32_t handle, Message& reply, DWORD limitMs) {
    Record r;
    r.Put32(0, 4);
    r.Put32(4, session);
    r.Put32(8, handle);
    const DWORD result = Request(r, limitMs);
    if (result != 0) return result;
    const size_t header = r.Get16(12);
    const size_t data = r.Get16(14);
    // Both lengths come from the driver and are checked before they set the range of the copy. As
    // size_t the sum of two 16-bit values cannot wrap.
    if (header + data > kRecordSize - 16) return ERROR_INVALID_DATA;
    reply.headerLength = static_cast<uint16_t>(header);
    reply.bytes.assign(r.bytes + 16, r.bytes + 16 + header + data);
    return 0;
}

// Takes the next reply of the adapter without comparing opcodes, so a reply left from an earlier
// Send would be returned in place of this one.
DWORD DriverClient::Exchange(uint32_t session, uint32_t handle, const Message& message,
                             Message& reply) {
    const DWORD result = Send(session, handle, message);
    return result != 0 ? result : Receive(session, handle, reply);
}

// Appends to events without clearing it, and brings only as many as fit into one record. To empty
// the driver's queue, repeat it until nothing is added.
DWORD DriverClient::ReadTrace(std::vector<TraceEvent>& events) {
    Record r;
    r.Put32(0, 16);
    r.Put32(4, m_session);
    r.Put32(8, m_adapter);
    const DWORD result = Request(r);
    if (result != 0) return result;
    const size_t count = r.Get16(12), used = r.Get16(14);
    if (used > kRecordSize - 16) return ERROR_INVALID_DATA;
    size_t at = 16;
    // Stops at the reported count or at the end of the used bytes, whichever comes first, and
    // reads a head only if all four of its bytes are inside.
    for (size_t i = 0; i < count && at + 4 <= 16 + used; ++i) {
        TraceEvent e;
        e.type = r.bytes[at];
        e.direction = r.bytes[at + 1];
        e.link = r.bytes[at + 2];
        e.bytes.assign(r.bytes + at + 4, r.bytes + at + 4 + r.bytes[at + 3]);
        // Head and contents are stepped over together: an event at 16 with 4 bytes of contents
        // puts the next one at 24.
        at += 4 + r.bytes[at + 3];
        events.push_back(e);
    }
    return 0;
}

// Registers, opens the first adapter listed and sends it the GSM open message. A device that is
// already open is kept. After a failure the steps already done are not undone here; closing the
// device resets the object.
bool DriverClient::OpenSession() {
    uint32_t count = 0;
    std::vector<std::wstring> names;
    uint32_t status = 0;
    Message reply;
    if (m_device == INVALID_HANDLE_VALUE && OpenDevice() != 0) return false;
    if (Register(m_session, count, &names) != 0) return false;
    if (OpenAdapter(m_session, names[0].c_str(), m_adapter, status) != 0 || status != 0)
        return false;
    // Both have to hold: the messages were transferred, and the reply itself reports status 0.
    return Exchange(GsmOpenMessage(), reply) == 0 && reply.Status() == 0;
}

}  // namespace driver_test
