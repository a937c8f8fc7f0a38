// The answer protocol over a scripted channel: what each outcome shows, acknowledges and ends,
// the status and payload read from an answer laid out as the library lays it out, and the
// adapters a register reports.
#include "AdapterNames.h"
#include "LinkStats.h"
#include "StatusAnswer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An answer of the library: a received message of 316 bytes, status at 8, the payload at the
// header length.
class ScriptedChannel : public AnswerChannel {
public:
    bool bAnswers = true;
    std::unique_ptr<std::uint8_t[]> answer{new std::uint8_t[kTevAnswerMaxSize]()};
    std::uint16_t nPayloadOffset = 16;
    std::vector<std::string> calls;

    void SetStatus(std::uint32_t nStatus) {
        for (int i = 0; i < 4; ++i)
            answer[kTevAnswerStatusOffset + i] = static_cast<std::uint8_t>(nStatus >> (8 * i));
    }

    bool WaitForAnswer() override {
        calls.push_back("wait");
        return bAnswers;
    }
    const std::uint8_t* GetAnswer() override { return answer.get(); }
    std::uint16_t GetPayloadOffset() override { return nPayloadOffset; }
    void Acknowledge() override { calls.push_back("ack"); }
    void ShowTimeout(const StatusRequest& request) override {
        calls.push_back(request.pszTimeoutText != nullptr
                            ? request.pszTimeoutText
                            : "string " + std::to_string(request.nTimeoutStringId));
    }
    void EndSession() override { calls.push_back("end"); }
};

std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : ", ") + call;
    return text;
}

}  // namespace

TEST(AnswerProtocol, CallFailureTimeOutAndStatusGiveTheRequestsTexts) {
    struct Case {
        const char* pszName;
        const StatusRequest& request;
        std::uint32_t nCallResult;
        bool bAnswers;
        std::uint32_t nStatus;
        AnswerOutcome outcome;
        const char* pszError;
        const char* pszCalls;  // what the channel saw
        bool bSucceeded;
    };
    const Case kCases[] = {
        {"call refused", kLineStatisticsRequest, 6, true, 0, AnswerOutcome::CallFailed,
         "Tev TevLineGetStatistics 6", "", false},
        {"label without a number", kTraceDisableRequest, 87, true, 0, AnswerOutcome::CallFailed,
         "Tev Trace Control Disable", "", false},
        {"time-out acknowledged", kLinkStatusRequest, 0, false, 0, AnswerOutcome::TimedOut, "",
         "wait, LinkGetStatus response timed out, ack, end", false},
        {"time-out of trace enable: string 131", kTraceEnableRequest, 0, false, 0, AnswerOutcome::TimedOut,
         "", "wait, string 131, ack, end", false},
        {"time-out of trace disable: no acknowledgement", kTraceDisableRequest, 0, false, 0,
         AnswerOutcome::TimedOut, "", "wait, TevLineTraceControlDisable response timed out, end", false},
        {"answered", kZeroLinkRequest, 0, true, 0, AnswerOutcome::Answered, "", "wait", true},
        {"status not 0", kZeroLineRequest, 0, true, 3, AnswerOutcome::Answered,
         "TevLineZeroStatistics Response 3", "wait", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ScriptedChannel channel;
        channel.bAnswers = c.bAnswers;
        channel.SetStatus(c.nStatus);
        CString strError;
        StatusAnswer answer;
        EXPECT_EQ(AwaitAnswer(channel, c.request, c.nCallResult, strError, answer), c.outcome);
        EXPECT_STREQ(strError, c.pszError);
        EXPECT_EQ(Joined(channel.calls), c.pszCalls);
        if (c.outcome == AnswerOutcome::Answered) {
            EXPECT_EQ(AnswerSucceeded(answer), c.bSucceeded);
        }
    }
}

TEST(AnswerProtocol, PayloadIsReadAtItsOffsetAndOnlyWithinTheAnswer) {
    struct Case {
        const char* pszName;
        const StatusRequest& request;
        std::uint16_t nPayloadOffset;
        bool bWhole;
    };
    const Case kCases[] = {
        {"class 1 header", kLinkStatisticsRequest, 12, true},
        {"class 2 header", kLinkStatisticsRequest, 16, true},
        {"link statistics ending at the answer's end", kLinkStatisticsRequest, 316 - 57, true},
        {"link statistics one byte beyond", kLinkStatisticsRequest, 316 - 56, false},
        {"line statistics far beyond", kLineStatisticsRequest, 0xFFFF, false},
        {"line status beyond", kLineStatusRequest, 311, false},
        {"no payload read: any offset", kTraceEnableRequest, 0xFFFF, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ScriptedChannel channel;
        channel.nPayloadOffset = c.nPayloadOffset;
        CString strError;
        StatusAnswer answer;
        ASSERT_EQ(AwaitAnswer(channel, c.request, 0, strError, answer), AnswerOutcome::Answered);
        EXPECT_EQ(AnswerSucceeded(answer), c.bWhole);
        EXPECT_EQ(answer.bMalformed, !c.bWhole);
        if (c.bWhole && c.request.nPayloadSize > 0) {
            EXPECT_EQ(answer.pPayload, channel.answer.get() + c.nPayloadOffset);
        } else {
            EXPECT_EQ(answer.pPayload, nullptr);
        }
        if (!c.bWhole) {
            EXPECT_FALSE(strError.IsEmpty());
        }
    }
}

TEST(AnswerProtocol, LinkStatisticsCopiedFromTheAnswersPayload) {
    ScriptedChannel channel;
    channel.nPayloadOffset = 16;
    channel.answer[16 + 16] = 0x2A;  // In Octets
    channel.answer[16 + 56] = 'L';
    CString strError;
    StatusAnswer answer;
    ASSERT_EQ(AwaitAnswer(channel, kLinkStatisticsRequest, 0, strError, answer), AnswerOutcome::Answered);
    CLinkStats stats(1);
    stats.CopyFrom(answer.pPayload);
    EXPECT_EQ(stats.m_nInOctets, 42u);
    EXPECT_STREQ(stats.GetTypeText(), "LAPD");
}

TEST(AdapterNames, HeldCountNamesAndNumber) {
    EXPECT_EQ(HeldAdapterCount(0), 0);
    EXPECT_EQ(HeldAdapterCount(8), 8);
    EXPECT_EQ(HeldAdapterCount(9), 8);
    EXPECT_EQ(HeldAdapterCount(0xFFFFFFFFu), 8);

    const std::uint16_t name[kTevAdapterNameChars] = {'Z', 'a', 'v', 0x132, '2', 0};
    EXPECT_STREQ(NarrowAdapterName(name), "Zav22");
    std::uint16_t full[kTevAdapterNameChars];
    for (auto& c : full) c = 'x';
    EXPECT_EQ(NarrowAdapterName(full).GetLength(), kTevAdapterNameChars);  // the slot's end ends it

    EXPECT_STREQ(AdapterNumber("ZAVUDEREZ2"), "2");
    EXPECT_STREQ(AdapterNumber("A1B0"), "10");
    EXPECT_STREQ(AdapterNumber("ZAVUDEREZ"), "");
}
