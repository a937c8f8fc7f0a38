// The viewer's side of the status library's answer protocol, apart from the library's calls and
// events: a request's result, the wait for its answer (through an AnswerChannel), the answer's
// status and payload as the exchange block points to them, and the texts the caller gets.
#pragma once
#include "CString.h"

#include <cstddef>
#include <cstdint>

// An answer is a message the library received from the driver: at most 316 bytes, its 32-bit
// status at offset 8 and its payload at the exchange's payload offset.
constexpr std::size_t kTevAnswerMaxSize = 316;
constexpr std::size_t kTevAnswerStatusOffset = 8;

// Payload bytes that the status requests read.
constexpr std::size_t kLineStateAt = 0;        // LineState
constexpr std::size_t kActivationStateAt = 5;  // L1ActivationState
constexpr std::size_t kLayer2StateAt = 2;      // L2LinkState
constexpr std::size_t kLayer3StateAt = 3;      // L3LinkState
constexpr std::size_t kLineStatusPayloadSize = kActivationStateAt + 1;
constexpr std::size_t kLinkStatusPayloadSize = kLayer3StateAt + 1;

// The labels and time-out message of one request of the answer protocol.
struct StatusRequest {
    const char* pszCallLabel;      // formatted with the call's result where it has "%d"
    unsigned nTimeoutStringId;     // the time-out message from the string table, or 0
    const char* pszTimeoutText;    // else this text
    const char* pszResponseLabel;  // formatted with the answer's status
    bool bAcknowledgeAfterTimeout;
    std::size_t nPayloadSize;  // the payload bytes the request reads
};

extern const StatusRequest kTraceEnableRequest;
extern const StatusRequest kTraceDisableRequest;
extern const StatusRequest kLineStatusRequest;
extern const StatusRequest kLinkStatusRequest;
extern const StatusRequest kLineStatisticsRequest;
extern const StatusRequest kLinkStatisticsRequest;
extern const StatusRequest kZeroLineRequest;
extern const StatusRequest kZeroLinkRequest;

// A label with the value where it has "%d", else the label alone.
CString StatusLabel(const char* pszLabel, std::uint32_t nValue);

// What the protocol needs of the session besides the call: the events, the exchange block, the
// message box and the close. Win32 in the session.
class AnswerChannel {
public:
    // TRUE when "FerrinAppEvent" is signalled within 10000 ms.
    virtual bool WaitForAnswer() = 0;
    // The exchange's current answer and its payload offset.
    virtual const std::uint8_t* GetAnswer() = 0;
    virtual std::uint16_t GetPayloadOffset() = 0;
    // Resets "FerrinAppEvent", then sets "FerrinDriverEvent".
    virtual void Acknowledge() = 0;
    virtual void ShowTimeout(const StatusRequest& request) = 0;
    // Ends the session (CloseDevice); nothing touches the exchange afterwards.
    virtual void EndSession() = 0;

protected:
    ~AnswerChannel() = default;
};

struct StatusAnswer {
    std::uint32_t nStatus = 0;
    // The request's payload bytes, or null when it reads none or they do not lie within the
    // answer.
    const std::uint8_t* pPayload = nullptr;
    // No answer to read (a null pointer), or the payload the request reads lies beyond it.
    bool bMalformed = false;
};

enum class AnswerOutcome {
    CallFailed,  // the call's result was not 0: the call label is in the error text
    TimedOut,    // no answer: the message shown, acknowledged where the request says so, session ended
    Answered,    // an answer to use and then acknowledge
};

// Steps 1 to 4 of the protocol for a call that returned nCallResult. After Answered the error
// text holds the response label when the answer did not succeed (a status other than 0, or a
// malformed answer).
AnswerOutcome AwaitAnswer(AnswerChannel& channel, const StatusRequest& request, std::uint32_t nCallResult,
                          CString& strError, StatusAnswer& answer);

// TRUE for a whole answer whose status is 0.
inline bool AnswerSucceeded(const StatusAnswer& answer) {
    return answer.nStatus == 0 && !answer.bMalformed;
}
