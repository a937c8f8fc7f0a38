/*
 * Carries messages to the driver and their replies back to the caller on one answer thread, while
 * a second thread copies trace events to the caller's log. Submit leaves a message in m_command,
 * wakes the answer thread and blocks until Accept reports how the send began; the state then runs
 * from Sending through Receiving and Acknowledging back to Idle. Once the threads run, the state,
 * both pending requests and the answer buffer belong to the answer thread and have no lock,
 * whereas TraceOnce is called from both threads and takes m_traceLock. Start has to come before
 * the first Submit, which otherwise waits out its time limit.
 */
#include "LibrarySession.h"

#include <cstring>

namespace statuslib {

namespace {

// Has to equal the opcode that TevLineTraceControlDisable sends, since Publish recognises the end
// of tracing by it.
constexpr uint32_t kOpTraceDisable = 0x9900;
constexpr DWORD kTracePollMs = 10;

uint32_t Read32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void Write32(uint8_t* p, uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Zero-filled, so header fields not set here, such as the status, go out as 0; eight data bytes
// behind a 12-byte header give a 20-byte message.
std::vector<uint8_t> Header(uint16_t messageClass, uint32_t opcode, size_t headerLength,
                            const std::vector<uint8_t>& data) {
    std::vector<uint8_t> message(headerLength + data.size(), 0);
    if (!data.empty()) std::memcpy(message.data() + headerLength, data.data(), data.size());
    message[kClassAt] = static_cast<uint8_t>(messageClass);
    message[kWordAt] = 1;
    Write32(&message[kOpcodeAt], opcode);
    return message;
}

}  // namespace

std::vector<uint8_t> SessionMessage(uint32_t opcode, const std::vector<uint8_t>& data) {
    return Header(1, opcode, kSessionHeader, data);
}

std::vector<uint8_t> LineMessage(uint32_t opcode, uint8_t link, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> message = Header(2, opcode, kLineHeader, data);
    message[kAddressAt] = 0x11;
    message[kAddressAt + 1] = link;
    return message;
}

// The stop event is manual-reset because both threads must see the one signal; the other two are
// auto-reset, so a single wait uses up each signal.
LibrarySession::LibrarySession(HANDLE device, DWORD sessionId, DWORD adapter, SessionRecord* record)
    : m_hDevice(device), m_nSessionId(sessionId), m_nAdapter(adapter), m_pRecord(record),
      m_hStop(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      m_hCommand(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      m_hAccepted(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}

// Both threads must have ended before the events they wait on are closed. A thread handle is null
// when Start was not called or could not create that thread. The device handle stays open for the
// owner.
LibrarySession::~LibrarySession() {
    SetEvent(m_hStop);
    for (HANDLE thread : {m_hAnswerThread, m_hTraceThread}) {
        if (thread == nullptr) continue;
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    CloseHandle(m_hStop);
    CloseHandle(m_hCommand);
    CloseHandle(m_hAccepted);
}

// When only one thread could be created the result is FALSE, and that thread runs on until the
// destructor stops it.
BOOL LibrarySession::Start() {
    m_hAnswerThread = CreateThread(nullptr, 0, AnswerThread, this, 0, nullptr);
    m_hTraceThread = CreateThread(nullptr, 0, TraceThread, this, 0, nullptr);
    return m_hAnswerThread != nullptr && m_hTraceThread != nullptr;
}

bool LibrarySession::Is(DWORD hDevice, DWORD sessionId, DWORD adapter) const {
    return reinterpret_cast<DWORD>(m_hDevice) == hDevice && m_nSessionId == sessionId &&
           m_nAdapter == adapter;
}

// The lock keeps m_command and m_acceptResult to one caller at a time, from storing the message to
// reading how it was accepted.
DWORD LibrarySession::Submit(const std::vector<uint8_t>& message, size_t headerLength) {
    std::lock_guard<std::mutex> guard(m_submitLock);
    m_command = message;
    m_nCommandHeader = headerLength;
    SetEvent(m_hCommand);
    // The answer thread starts a request at once; it only waits on the driver's own answer.
    if (WaitForSingleObject(m_hAccepted, kAnswerLimitMs) != WAIT_OBJECT_0) return WAIT_TIMEOUT;
    return m_acceptResult;
}

DWORD WINAPI LibrarySession::AnswerThread(LPVOID self) {
    static_cast<LibrarySession*>(self)->RunAnswers();
    return 0;
}

DWORD WINAPI LibrarySession::TraceThread(LPVOID self) {
    static_cast<LibrarySession*>(self)->RunTrace();
    return 0;
}

void LibrarySession::Accept(DWORD result) {
    m_acceptResult = result;
    SetEvent(m_hAccepted);
}

// The wait list is rebuilt for the current state, and the lowest signalled index wins. While
// Acknowledging it holds stop, the caller's event and the command at 0, 1 and 2, so an
// acknowledgement that arrives together with a new command is consumed first.
void LibrarySession::RunAnswers() {
    for (;;) {
        // The stop comes first, the caller's acknowledgement before a next request.
        HANDLE waits[3] = {m_hStop};
        DWORD count = 1;
        if (m_state == State::Acknowledging) waits[count++] = m_pRecord->pExchange->hDriverEvent;
        waits[count++] = m_hCommand;
        if (m_state == State::Sending) waits[count++] = m_send.Event();
        if (m_state == State::Receiving) waits[count++] = m_receive.Event();
        const DWORD woken = WaitForMultipleObjects(count, waits, FALSE, INFINITE);
        if (woken >= WAIT_OBJECT_0 + count) continue;
        const HANDLE which = waits[woken - WAIT_OBJECT_0];
        if (which == m_hStop) {
            Abandon();
            return;
        }
        if (which == m_hCommand) {
            // StartCommand overwrites the send record, so a request still using it has to be ended
            // first.
            Abandon();
            StartCommand();
        } else if (m_state == State::Acknowledging) {
            ResetEvent(which);
            m_state = State::Idle;
        } else if (m_state == State::Sending) {
            if (m_send.Finish(m_hDevice) == 0) {
                StartReceive();
            } else {
                m_state = State::Idle;  // refused late: no answer will come
            }
        } else if (m_state == State::Receiving) {
            OnReply();
        }
    }
}

// Gives up a request still under way: its I/O, started by this thread, is cancelled.
void LibrarySession::Abandon() {
    if (m_send.IsUnderWay() || m_receive.IsUnderWay()) {
        CancelIo(m_hDevice);
        if (m_send.IsUnderWay()) m_send.Finish(m_hDevice);
        if (m_receive.IsUnderWay()) m_receive.Finish(m_hDevice);
    }
    m_state = State::Idle;
}

void LibrarySession::StartCommand() {
    RequestRecord& r = m_send.record;
    r = RequestRecord();
    r.Put32(0, kSend);
    r.Put32(kSessionAt, m_nSessionId);
    r.Put32(kHandleAt, m_nAdapter);
    // At most 332 - 17 = 315 message bytes fit behind kSentAt. The two length fields split them: a
    // 20-byte session message goes out as header 12 and data 8.
    const size_t length = m_command.size() < kRecordSize - kSentAt ? m_command.size()
                                                                   : kRecordSize - kSentAt;
    r.Put16(kHeaderLengthAt, static_cast<uint16_t>(m_nCommandHeader));
    r.Put16(kDataLengthAt, static_cast<uint16_t>(length - m_nCommandHeader));
    r.bytes[kChannelAt] = 2;
    std::memcpy(r.bytes + kSentAt, m_command.data(), length);
    m_nExpectedOpcode = Read32(m_command.data() + kOpcodeAt);
    const DWORD result = m_send.Start(m_hDevice);
    // A pending send already counts as accepted, so Submit returns 0 even if the send fails later;
    // in that case no answer is published.
    if (result == ERROR_IO_PENDING) {
        Accept(0);
        m_state = State::Sending;
    } else if (result == 0) {
        Accept(0);
        StartReceive();
    } else {
        Accept(result);
        m_state = State::Idle;
    }
}

// Loops while replies complete at once with a different opcode, dropping each one. It ends with a
// pending receive, an error that returns to Idle, or the expected reply published.
void LibrarySession::StartReceive() {
    for (;;) {
        RequestRecord& r = m_receive.record;
        r = RequestRecord();
        r.Put32(0, kReceive);
        r.Put32(kSessionAt, m_nSessionId);
        r.Put32(kHandleAt, m_nAdapter);
        const DWORD result = m_receive.Start(m_hDevice);
        if (result == ERROR_IO_PENDING) {
            m_state = State::Receiving;
            return;
        }
        if (result != 0) {
            m_state = State::Idle;
            return;
        }
        // Completed at once: a reply was waiting.
        const uint32_t opcode = m_receive.record.Get32(kReceivedAt + kOpcodeAt);
        if (opcode == m_nExpectedOpcode) {
            Publish(m_receive.record);
            return;
        }
    }
}

void LibrarySession::OnReply() {
    if (m_receive.Finish(m_hDevice) != 0) {
        m_state = State::Idle;
        return;
    }
    if (m_receive.record.Get32(kReceivedAt + kOpcodeAt) != m_nExpectedOpcode) {
        StartReceive();  // the late reply of an abandoned request
        return;
    }
    Publish(m_receive.record);
}

// A header of 16 and 40 data bytes copy 56 bytes; the other 260 of the 316 are zero. The caller
// gets a pointer into m_answer, whose contents last until the next Publish.
void LibrarySession::Publish(const RequestRecord& reply) {
    const size_t header = reply.Get16(kHeaderLengthAt);
    size_t total = header + reply.Get16(kDataLengthAt);
    if (total > kRecordSize - kReceivedAt) total = kRecordSize - kReceivedAt;
    m_answer.assign(reply.bytes + kReceivedAt, reply.bytes + kReceivedAt + total);
    // Zero-filled to the longest reply, so that a short answer still has a whole payload.
    m_answer.resize(kRecordSize - kReceivedAt, 0);
    // Everything traced before tracing stopped is in the log when the caller hears of the stop.
    if (m_nExpectedOpcode == kOpTraceDisable) {
        while (TraceOnce() > 0) {
        }
    }
    ExchangeBlock* exchange = m_pRecord->pExchange;
    exchange->nPayloadOffset = static_cast<uint16_t>(header);
    exchange->pAnswer = m_answer.data();
    // Clears an acknowledgement left from an earlier answer, which would otherwise end the
    // Acknowledging state at once. The app event is set last, when the offset and pointer are in
    // place.
    ResetEvent(exchange->hDriverEvent);
    m_state = State::Acknowledging;
    SetEvent(exchange->hAppEvent);
}

// The wait on the stop event is also the polling delay: none after a read that found events, 10 ms
// after an empty or failed one.
void LibrarySession::RunTrace() {
    DWORD waitMs = 0;
    while (WaitForSingleObject(m_hStop, waitMs) == WAIT_TIMEOUT)
        waitMs = TraceOnce() > 0 ? 0 : kTracePollMs;
}

// Events lie back to back, each with four bytes of type, direction, link and length before its
// data: one with 5 data bytes at 16 puts the next at 25. Events read while the caller's block is
// inactive are dropped. A failed request returns 0, which also ends the draining loop in Publish.
size_t LibrarySession::TraceOnce() {
    std::lock_guard<std::mutex> guard(m_traceLock);
    RequestRecord r;
    r.Put32(0, kReadTrace);
    r.Put32(kSessionAt, m_nSessionId);
    r.Put32(kHandleAt, m_nAdapter);
    if (Request(m_hDevice, r, 1000) != 0) return 0;
    const size_t count = r.Get16(kTraceCountAt);
    size_t used = r.Get16(kTraceBytesAt);
    if (used > kRecordSize - kTraceEventsAt) used = kRecordSize - kTraceEventsAt;
    const ExchangeBlock* exchange = m_pRecord->pExchange;
    const bool writing = exchange != nullptr && exchange->bActive != 0;
    size_t at = kTraceEventsAt;
    const size_t end = kTraceEventsAt + used;
    for (size_t i = 0; i < count && at + 4 <= end; ++i) {
        const size_t length = r.bytes[at + 3];
        // An event whose stated length runs past the used bytes ends the walk, so nothing is read
        // beyond the record.
        if (at + 4 + length > end) break;
        const TraceEvent event = {r.bytes[at], r.bytes[at + 1], r.bytes[at + 2], r.bytes + at + 4,
                                  length};
        if (writing) m_writer.Append(exchange->hLogFile, event);
        at += 4 + length;
    }
    return count;
}

}  // namespace statuslib
