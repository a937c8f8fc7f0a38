// One open adapter of the library: the caller's session record, and two threads. The answer
// thread carries out one request at a time: it sends the message, receives the reply of the same
// opcode, hands it over through the exchange block ("FerrinAppEvent") and waits until the caller
// has consumed it ("FerrinDriverEvent"); a new request abandons one still unanswered. The trace
// thread polls the driver's trace events and appends them to the caller's trace log.
#pragma once
#include <windows.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "DeviceChannel.h"
#include "SharedRecords.h"
#include "TraceRecordWriter.h"

namespace statuslib {

class LibrarySession {
public:
    LibrarySession(HANDLE device, DWORD sessionId, DWORD adapter, SessionRecord* record);
    ~LibrarySession();  // stops both threads
    LibrarySession(const LibrarySession&) = delete;
    LibrarySession& operator=(const LibrarySession&) = delete;

    BOOL Start();
    bool Is(DWORD hDevice, DWORD sessionId, DWORD adapter) const;
    HANDLE Device() const { return m_hDevice; }
    DWORD SessionId() const { return m_nSessionId; }
    DWORD Adapter() const { return m_nAdapter; }

    // Sends a message whose answer goes through the exchange: 0 once the driver took it (or
    // holds it), else the driver's error.
    DWORD Submit(const std::vector<uint8_t>& message, size_t headerLength);

private:
    enum class State { Idle, Sending, Receiving, Acknowledging };

    static DWORD WINAPI AnswerThread(LPVOID self);
    static DWORD WINAPI TraceThread(LPVOID self);
    void RunAnswers();
    void RunTrace();
    void Abandon();
    void StartCommand();
    void StartReceive();
    void OnReply();
    void Publish(const RequestRecord& reply);
    // Reads the driver's waiting trace events once and writes them; how many there were.
    size_t TraceOnce();
    void Accept(DWORD result);

    HANDLE m_hDevice;
    DWORD m_nSessionId;
    DWORD m_nAdapter;
    SessionRecord* m_pRecord;

    HANDLE m_hStop;
    HANDLE m_hCommand;   // a message waits in m_command
    HANDLE m_hAccepted;  // the answer thread has started it; m_acceptResult says how
    std::mutex m_submitLock;
    std::vector<uint8_t> m_command;
    size_t m_nCommandHeader = 0;
    DWORD m_acceptResult = 0;

    State m_state = State::Idle;
    uint32_t m_nExpectedOpcode = 0;
    PendingRequest m_send;
    PendingRequest m_receive;
    std::vector<uint8_t> m_answer;

    std::mutex m_traceLock;
    TraceRecordWriter m_writer;
    HANDLE m_hAnswerThread = nullptr;
    HANDLE m_hTraceThread = nullptr;
};

// Builds a message: a session message (class 1) or a line message (class 2) with its address.
std::vector<uint8_t> SessionMessage(uint32_t opcode, const std::vector<uint8_t>& data = {});
std::vector<uint8_t> LineMessage(uint32_t opcode, uint8_t link = 0,
                                 const std::vector<uint8_t>& data = {});

}  // namespace statuslib
