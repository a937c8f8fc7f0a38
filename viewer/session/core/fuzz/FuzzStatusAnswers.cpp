// Arbitrary bytes as what the status library hands the viewer: first a register's adapter count
// and name slots, then requests one after another, each with its call result, whether the
// answer comes, and the answer's payload offset, over one received message of 316 bytes taken
// from the input. The protocol must read only within that message, acknowledge each answer
// once, touch nothing after the session ended, and give texts within their forms.
#include "AdapterNames.h"
#include "LineStats.h"
#include "LinkStats.h"
#include "StatusAnswer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class Input {
public:
    Input(const std::uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}
    bool Empty() const { return m_nPosition >= m_nSize; }
    std::uint8_t Byte() { return m_nPosition < m_nSize ? m_pData[m_nPosition++] : 0; }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
    std::uint32_t Long() { return Word() | static_cast<std::uint32_t>(Word()) << 16; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPosition = 0;
};

class FuzzChannel : public AnswerChannel {
public:
    explicit FuzzChannel(const std::uint8_t* pAnswer) : m_pAnswer(pAnswer) {}

    bool bAnswers = true;
    std::uint16_t nPayloadOffset = 0;
    int nAcknowledged = 0;
    int nWaits = 0;
    bool bEnded = false;

    bool WaitForAnswer() override {
        Alive();
        ++nWaits;
        return bAnswers;
    }
    const std::uint8_t* GetAnswer() override {
        Alive();
        return m_pAnswer;
    }
    std::uint16_t GetPayloadOffset() override {
        Alive();
        return nPayloadOffset;
    }
    void Acknowledge() override {
        Alive();
        ++nAcknowledged;
    }
    void ShowTimeout(const StatusRequest& request) override {
        if (request.pszTimeoutText == nullptr && request.nTimeoutStringId == 0)
            std::abort();  // nothing to show
    }
    void EndSession() override {
        Alive();
        bEnded = true;
    }

private:
    void Alive() const {
        if (bEnded) std::abort();  // the exchange touched after the session ended
    }
    const std::uint8_t* m_pAnswer;
};

const StatusRequest* const kRequests[] = {
    &kTraceEnableRequest,    &kTraceDisableRequest,   &kLineStatusRequest, &kLinkStatusRequest,
    &kLineStatisticsRequest, &kLinkStatisticsRequest, &kZeroLineRequest,   &kZeroLinkRequest,
};

void CheckLastChanged(const CString& strText) {
    // "h:mm:ss" with blank padding: at most "98:59:59".
    if (strText.GetLength() < 7 || strText.GetLength() > 8) std::abort();
}

void CheckAdapters(Input& input) {
    const int nHeld = HeldAdapterCount(input.Long());
    if (nHeld < 0 || nHeld > kTevAdapterSlots) std::abort();  // a count out of range
    // As the session holds them: each slot cut to 19 characters and terminated.
    std::uint16_t names[kTevAdapterSlots][kTevAdapterNameChars] = {};
    for (int i = 0; i < nHeld; ++i) {
        for (int j = 0; j < kTevAdapterNameChars - 1; ++j) names[i][j] = input.Word();
        const CString strName = NarrowAdapterName(names[i]);
        if (strName.GetLength() > kTevAdapterNameChars - 1) std::abort();  // a name beyond its slot
        const CString strNumber = AdapterNumber(strName);
        if (strNumber.GetLength() > strName.GetLength()) std::abort();
        for (int k = 0; k < strNumber.GetLength(); ++k) {
            if (strNumber[k] < '0' || strNumber[k] > '9') std::abort();  // not a digit
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    Input input(pData, nSize);
    CheckAdapters(input);

    // The received message, exactly as large as the library's, so that a read beyond it is seen.
    std::unique_ptr<std::uint8_t[]> answer(new std::uint8_t[kTevAnswerMaxSize]());
    for (std::size_t i = 0; i < kTevAnswerMaxSize && !input.Empty(); ++i) answer[i] = input.Byte();

    FuzzChannel channel(answer.get());
    CLineStats line;
    CLinkStats links[2] = {CLinkStats(1), CLinkStats(2)};
    while (!input.Empty() && !channel.bEnded) {
        const std::uint8_t nKind = input.Byte();
        const StatusRequest& request = *kRequests[nKind % 8];
        const std::uint8_t nCall = input.Byte();
        const std::uint32_t nCallResult = nCall < 0xC0 ? 0 : nCall;
        channel.bAnswers = (input.Byte() & 0x0F) != 0;
        channel.nPayloadOffset = input.Word();

        const int nWaits = channel.nWaits;
        const int nAcknowledged = channel.nAcknowledged;
        CString strError;
        StatusAnswer result;
        const AnswerOutcome outcome = AwaitAnswer(channel, request, nCallResult, strError, result);
        switch (outcome) {
            case AnswerOutcome::CallFailed:
                if (nCallResult == 0 || channel.nWaits != nWaits || strError.IsEmpty()) std::abort();
                break;
            case AnswerOutcome::TimedOut:
                if (channel.bAnswers || !channel.bEnded || !strError.IsEmpty() ||
                    channel.nAcknowledged != nAcknowledged + (request.bAcknowledgeAfterTimeout ? 1 : 0))
                    std::abort();  // a time-out that did not end the session as the request says
                break;
            case AnswerOutcome::Answered: {
                if (!channel.bAnswers || channel.bEnded || channel.nAcknowledged != nAcknowledged)
                    std::abort();
                if (result.pPayload != nullptr &&
                    (result.pPayload < answer.get() ||
                     result.pPayload + request.nPayloadSize > answer.get() + kTevAnswerMaxSize))
                    std::abort();  // a payload outside the received message
                if (request.nPayloadSize > 0 && result.pPayload == nullptr && !result.bMalformed)
                    std::abort();
                if (AnswerSucceeded(result) != strError.IsEmpty())
                    std::abort();  // an error without a text, or the reverse
                // The payload's use, as the session's members make it.
                if (result.pPayload != nullptr) {
                    if (&request == &kLineStatisticsRequest) line.CopyFrom(result.pPayload);
                    if (&request == &kLinkStatisticsRequest) links[nKind / 8 % 2].CopyFrom(result.pPayload);
                    if (&request == &kLineStatusRequest || &request == &kLinkStatusRequest) {
                        volatile std::uint8_t nStates = result.pPayload[request.nPayloadSize - 1];
                        (void)nStates;
                    }
                }
                if (&request == &kZeroLineRequest) line.Zero();
                if (&request == &kZeroLinkRequest) links[nKind / 8 % 2].Zero();
                channel.Acknowledge();
                break;
            }
        }
    }

    CheckLastChanged(line.GetLastChangedText());
    const CString strLineType = line.GetTypeText();
    if (!strLineType.IsEmpty() && strLineType != "ISDN S/T Interface" && strLineType != "ISDN U Interface")
        std::abort();
    for (const CLinkStats& link : links) {
        CheckLastChanged(link.GetLastChangedText());
        const CString strType = link.GetTypeText();
        if (!strType.IsEmpty() && strType != "ISDN signaling" && strType != "LAPD") std::abort();
    }
    return 0;
}
