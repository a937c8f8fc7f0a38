#include "LineQueries.h"

#include "StateTexts.h"

namespace {

enum class Outcome { Answered, SendTimedOut, SendFailed, ReceiveTimedOut, ReceiveFailed };

struct Reply {
    std::vector<uint8_t> message;
    uint16_t headerLength = 0;
    uint16_t dataLength = 0;
    TevReply View() const { return TevReply(message, headerLength); }
};

void Teardown(TevConnection& ids) {
    TevShutdown(ids.channel, ids.session, ids.adapter);
    ids.ended = true;
}

// The reply to a message just sent (with `sendResult`).
Outcome Receive(TevConnection& ids, uint32_t sendResult, Reply& reply) {
    if (sendResult == kTevTimedOut) return Outcome::SendTimedOut;
    if (sendResult != 0) return Outcome::SendFailed;
    uint32_t result = TevReceiveMessage(ids.channel, ids.session, ids.adapter, reply.headerLength,
                                        reply.dataLength, reply.message);
    if (result == kTevTimedOut) return Outcome::ReceiveTimedOut;
    return result == 0 ? Outcome::Answered : Outcome::ReceiveFailed;
}

void Fill(CString* text, const char* value) {
    if (text) *text = value;
}

}  // namespace

int QueryLineStatus(TevConnection& ids, int linkCount, int /*ignored*/, const LineStatusTexts& texts) {
    Fill(texts.lineStatus, "Unable to determine status");
    Fill(texts.activation, "Unable to determine state");
    for (CString* link : {texts.link1Layer2, texts.link1Layer3, texts.link2Layer2, texts.link2Layer3})
        Fill(link, "Unable to determine link state");

    // Line and link 1: a send that times out ends the session but reports layer 1 inactive.
    auto ask = [&](uint32_t sent, Reply& reply, int& result) {
        switch (Receive(ids, sent, reply)) {
            case Outcome::Answered:
                return true;
            case Outcome::SendTimedOut:
                Teardown(ids);
                result = LineSummaryInactive;
                return false;
            case Outcome::ReceiveTimedOut:
                Teardown(ids);
                result = LineSummaryLost;
                return false;
            default:
                result = LineSummaryUnknown;
                return false;
        }
    };
    int result = LineSummaryUnknown;
    Reply line, link1, link2;
    if (!ask(TevLineGetStatus(ids.channel, ids.session, ids.adapter), line, result)) return result;
    if (!ask(TevLinkGetStatus(ids.channel, ids.session, ids.adapter, 1), link1, result)) return result;
    if (linkCount == 2) {
        switch (Receive(ids, TevLinkGetStatus(ids.channel, ids.session, ids.adapter, 2), link2)) {
            case Outcome::Answered:
                break;
            case Outcome::ReceiveTimedOut:
                Teardown(ids);
                return LineSummaryLost;
            default:
                return LineSummaryInactive;
        }
    }

    const int lineState = line.View().DataByte(0), layer3 = line.View().DataByte(3);
    Fill(texts.lineStatus, LineStateText(lineState));
    Fill(texts.activation, L1ActivationStateText(line.View().DataByte(5)));
    if (texts.link1Layer2) GetL2LinkStateString(link1.View().DataByte(2), *texts.link1Layer2);
    if (texts.link1Layer3) GetL3LinkStateString(link1.View().DataByte(3), *texts.link1Layer3);
    if (linkCount == 2) {
        if (texts.link2Layer2) GetL2LinkStateString(link2.View().DataByte(2), *texts.link2Layer2);
        if (texts.link2Layer3) GetL3LinkStateString(link2.View().DataByte(3), *texts.link2Layer3);
    } else {
        Fill(texts.link2Layer2, "Link not configured");
        Fill(texts.link2Layer3, "Link not configured");
    }
    if (lineState == 0) return LineSummaryInactive;
    if (lineState == 3 || layer3 == 1) return LineSummaryLayer3;
    return LineSummaryActive;
}

int QueryCallActivity(TevConnection& ids, int linkCount) {
    if (QueryLineStatus(ids, linkCount, 0, LineStatusTexts()) != LineSummaryLayer3) return CallsNone;
    bool unknown = false;
    uint8_t activity = 0;
    for (int link = 1; link <= linkCount; ++link) {
        for (int call = 1; call <= 2; ++call) {
            Reply reply;
            switch (
                Receive(ids, TevCallGetStatus(ids.channel, ids.session, ids.adapter, link, call), reply)) {
                case Outcome::Answered:
                    break;
                case Outcome::SendTimedOut:
                    Teardown(ids);
                    return CallsNone;
                case Outcome::ReceiveTimedOut:
                    Teardown(ids);
                    return CallsLost;
                default:
                    return CallsFailed;
            }
            if (reply.View().Status() != 0)
                unknown = true;
            else
                activity |= reply.View().DataByte(0);
        }
    }
    if (unknown) return CallsUnknown;
    return activity ? CallsActive : CallsNone;
}

bool ApplyLineConfig(TevConnection& ids, int linkCount, int switchStyle, const char* spid1, const char* dn1,
                     const char* subAddress1, const char* spid2, const char* dn2, const char* subAddress2) {
    // One exchange of the sequence; `checked`: its reply must carry status 0.
    auto step = [&](uint32_t sent, bool checked) {
        Reply reply;
        switch (Receive(ids, sent, reply)) {
            case Outcome::Answered:
                return !checked || reply.View().Status() == 0;
            case Outcome::ReceiveTimedOut:
                Teardown(ids);
                return false;
            default:
                return false;
        }
    };
    TevChannel& d = ids.channel;
    const uint32_t s = ids.session, a = ids.adapter;
    if (!step(TevLineGetStatus(d, s, a), false)) return false;
    if (!step(TevLinkGetStatus(d, s, a, 1), false)) return false;
    if (linkCount == 2 && !step(TevLinkGetStatus(d, s, a, 2), false)) return false;
    if (!step(TevLineDisable(d, s, a), true)) return false;
    if (!step(TevLineSetConfig(d, s, a, switchStyle), true)) return false;
    if (!step(TevLinkSetConfig(d, s, a, spid1, dn1, subAddress1, 1), true)) return false;
    if (linkCount == 2 && !step(TevLinkSetConfig(d, s, a, spid2, dn2, subAddress2, 2), true)) return false;
    if (!step(TevLineEnable(d, s, a), true)) return false;
    return true;
}
