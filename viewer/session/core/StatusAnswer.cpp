#include "StatusAnswer.h"

#include "LineStats.h"
#include "LinkStats.h"
#include "StatsPayload.h"

#include <cstring>

// String 131 of the viewer's string table.
constexpr unsigned kDeviceNotRespondingId = 131;

const StatusRequest kTraceEnableRequest = {"Tev Trace Control Enable %d",
                                           kDeviceNotRespondingId,
                                           nullptr,
                                           "Tev Trace Control Enable Response %d",
                                           true,
                                           0};
const StatusRequest kTraceDisableRequest = {
    "Tev Trace Control Disable", 0,     "TevLineTraceControlDisable response timed out",
    "Tev Trace Control Disable", false, 0};
const StatusRequest kLineStatusRequest = {
    "Tev LineGetStatus %d",         0,    "LineGetStatus response timed out",
    "TevLineGetStatus Response %d", true, kLineStatusPayloadSize};
const StatusRequest kLinkStatusRequest = {
    "Tev LinkGetStatus %d",         0,    "LinkGetStatus response timed out",
    "TevLinkGetStatus Response %d", true, kLinkStatusPayloadSize};
const StatusRequest kLineStatisticsRequest = {
    "Tev TevLineGetStatistics %d", 0,    "TevLineGetStatistics response timed out",
    "Tev TevLineGetStatistics %d", true, kTevLineStatisticsSize};
const StatusRequest kLinkStatisticsRequest = {
    "Tev TevLinkGetStatistics %d", 0,    "TevLinkGetStatistics response timed out",
    "Tev TevLinkGetStatistics %d", true, kTevLinkStatisticsSize};
const StatusRequest kZeroLineRequest = {
    "Tev TevLineZeroStatistics %d",      0,    "TevLineZeroStatistics response timed out",
    "TevLineZeroStatistics Response %d", true, 0};
const StatusRequest kZeroLinkRequest = {
    "Tev TevLinkZeroStatistics %d",      0,    "TevLinkZeroStatistics response timed out",
    "TevLinkZeroStatistics Response %d", true, 0};

CString StatusLabel(const char* pszLabel, std::uint32_t nValue) {
    CString strText;
    if (std::strstr(pszLabel, "%d") != nullptr) {
        strText.Format(pszLabel, static_cast<int>(nValue));
    } else {
        strText = pszLabel;
    }
    return strText;
}

AnswerOutcome AwaitAnswer(AnswerChannel& channel, const StatusRequest& request, std::uint32_t nCallResult,
                          CString& strError, StatusAnswer& answer) {
    if (nCallResult != 0) {
        strError = StatusLabel(request.pszCallLabel, nCallResult);
        return AnswerOutcome::CallFailed;
    }
    if (!channel.WaitForAnswer()) {
        channel.ShowTimeout(request);
        if (request.bAcknowledgeAfterTimeout) channel.Acknowledge();
        channel.EndSession();
        return AnswerOutcome::TimedOut;
    }
    answer = StatusAnswer{};
    const std::uint8_t* pAnswer = channel.GetAnswer();
    const std::size_t nPayloadOffset = channel.GetPayloadOffset();
    if (pAnswer == nullptr) {
        answer.bMalformed = true;
    } else {
        answer.nStatus = ReadStatsWord(pAnswer + kTevAnswerStatusOffset);
        // Only bytes within the received message are read.
        if (request.nPayloadSize > 0 && nPayloadOffset + request.nPayloadSize <= kTevAnswerMaxSize) {
            answer.pPayload = pAnswer + nPayloadOffset;
        } else if (request.nPayloadSize > 0) {
            answer.bMalformed = true;
        }
    }
    if (!AnswerSucceeded(answer)) strError = StatusLabel(request.pszResponseLabel, answer.nStatus);
    return AnswerOutcome::Answered;
}
