// Arbitrary answers of the adapter driver to a whole session: register, open, the line status,
// the call activity, the apply sequence and the teardown, as the wizard runs them. Each request
// takes its outcome from the input (no answer in time, a failure, or an answer whose fields and
// received message are the input's bytes). Every request the wizard sends must be well formed,
// the results and texts must be those the wizard knows, and a session torn down sends nothing more.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "LineQueries.h"
#include "Require.h"
#include "StateTexts.h"
#include "TevRequests.h"

namespace {

class Driver : public TevChannel {
public:
    Driver(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint32_t Request(TevRequest& record) override {
        Require(!closed, "no request after the device was closed");
        ++requests;
        const uint32_t code = record.Get32(TevField::Code);
        Require(code >= TevRequestRegister && code <= TevRequestUnregister, "a known request");
        if (code == TevRequestRegister) {
            Require(record.Get32(TevField::Session) == 0 && record.Get32(TevField::AdapterCount) == 0,
                    "register asks with zeros");
        } else {
            Require(record.Get32(TevField::Session) == session, "the registered session");
        }
        if (code == TevRequestSend) {
            const size_t h = record.Get16(TevField::HeaderLength), d = record.Get16(TevField::DataLength);
            Require(h + d <= kTevMaxSent, "a message that fits the send request");
            Require(record.bytes[TevField::Channel] == kTevChannel, "channel 2");
            Require(h == TevHeader::SessionLength || h == TevHeader::LineLength,
                    "a header of 12 or 16 bytes");
            Require(record.Get16(TevField::Sent + TevHeader::Class) == (h == 12 ? 1 : 2),
                    "the header's class");
        }
        if (code == TevRequestClose || code == TevRequestReceive || code == TevRequestSend)
            Require(record.Get32(TevField::Handle) == adapter, "the opened adapter");

        const uint8_t mode = Next();
        if (mode % 8 == 0) {
            timedOut = true;
            return kTevTimedOut;
        }
        if (mode % 8 == 1) return 31;  // the device does not function
        switch (code) {
            case TevRequestRegister:
                session = Next32();
                record.Put32(TevField::Session, session);
                record.Put32(TevField::AdapterCount, Next32());
                for (size_t i = 0; i < kTevNameSlots * kTevNameBytes; ++i)
                    record.bytes[TevField::Names + i] = Next();
                break;
            case TevRequestOpen:
                adapter = Next32();
                record.Put32(TevField::OpenHandle, adapter);
                record.Put32(TevField::OpenStatus, mode & 0x80 ? Next32() : 0);
                break;
            case TevRequestClose:
                record.Put32(TevField::CloseStatus, Next32());
                break;
            case TevRequestReceive: {
                // Mostly lengths that fit; sometimes any two 16-bit lengths.
                uint16_t h = Next() % 24, d = Next() % 32;
                if (mode & 0x80) {
                    h = static_cast<uint16_t>(Next() | (Next() << 8));
                    d = static_cast<uint16_t>(Next() | (Next() << 8));
                }
                record.Put16(TevField::HeaderLength, h);
                record.Put16(TevField::DataLength, d);
                const size_t length = size_t{h} + d < kTevMaxReceived ? size_t{h} + d : kTevMaxReceived;
                for (size_t i = 0; i < length; ++i) record.bytes[TevField::Received + i] = Next();
                break;
            }
            default:
                break;
        }
        return 0;
    }

    void CloseDevice() override {
        Require(!closed, "the device closed once");
        closed = true;
    }

    uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint32_t Next32() {
        return Next() | (Next() << 8) | (Next() << 16) | (static_cast<uint32_t>(Next()) << 24);
    }

    uint32_t session = 0, adapter = 0;
    int requests = 0;
    bool closed = false, timedOut = false;

private:
    const uint8_t* m_data;
    size_t m_size, m_at = 0;
};

const char* const kFillers[] = {"Unable to determine status", "Unable to determine state",
                                "Unable to determine link state", "Link not configured"};

const std::set<std::string>& KnownTexts() {
    static const std::set<std::string> texts = [] {
        std::set<std::string> all(std::begin(kFillers), std::end(kFillers));
        for (int state = 0; state < 256; ++state) {
            all.insert(LineStateText(state));
            all.insert(L1ActivationStateText(state));
            all.insert(L2LinkStateText(state));
            all.insert(L3LinkStateText(state));
        }
        return all;
    }();
    return texts;
}

// Up to 40 characters of the input as a text of the line.
std::string Text(Driver& driver) {
    std::string text;
    for (int length = driver.Next() % 41; length > 0; --length) text += static_cast<char>(driver.Next() | 1);
    return text;
}

// Ends the session when the question tore it down; checks the requests it took.
bool Ended(Driver& driver, TevConnection& session, int before, int most) {
    Require(driver.requests - before <= most, "no more requests than the question makes");
    if (session.ended) Require(driver.timedOut, "a teardown only after a time-out");
    return session.ended;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Driver driver(data, size);
    uint32_t session = 0, count = 0;
    uint8_t names[kTevNameSlots][kTevNameBytes] = {};
    if (TevRegisterSession(driver, session, count, names) != 0) return 0;
    uint32_t adapter = 0, openStatus = 0;
    TevSessionRecord record;
    const uint32_t opened = TevOpen(driver, 1, session, names[0], adapter, openStatus, record);
    if (opened != 0 || openStatus != 0) {
        TevUnregister(driver, session);
        Require(driver.closed, "a failed open closes the device");
        return 0;
    }
    Require(record.session == session && record.adapter == adapter, "the session record");

    TevConnection connection{driver, session, adapter};
    const int linkCount = driver.Next() % 4;
    CString line, activation, link[4];
    const LineStatusTexts texts{&line, &activation, &link[0], &link[1], &link[2], &link[3]};
    int before = driver.requests;
    const int summary = QueryLineStatus(connection, linkCount, 0, texts);
    Require(summary >= LineSummaryInactive && summary <= LineSummaryLost, "a line summary");
    for (const CString* text : {&line, &activation, &link[0], &link[1], &link[2], &link[3]})
        Require(KnownTexts().count(static_cast<const char*>(*text)) == 1, "a known state text");
    if (line == kFillers[0]) {
        Require(activation == kFillers[1] && link[0] == kFillers[2] && link[3] == kFillers[2],
                "texts of a query that ended early");
    } else {
        Require(summary <= LineSummaryLayer3, "texts only from a whole answer");
        if (linkCount != 2)
            Require(link[2] == kFillers[3] && link[3] == kFillers[3], "link 2 not configured");
    }
    if (Ended(driver, connection, before, 6 + 4)) return 0;

    before = driver.requests;
    const int activity = QueryCallActivity(connection, linkCount);
    Require(activity >= CallsNone && activity <= CallsLost, "a call activity");
    if (Ended(driver, connection, before, 6 + 2 * 2 * linkCount + 4)) return 0;

    const std::string spid1 = Text(driver), dn1 = Text(driver), sub1 = Text(driver);
    const std::string spid2 = Text(driver), dn2 = Text(driver), sub2 = Text(driver);
    before = driver.requests;
    ApplyLineConfig(connection, linkCount, driver.Next(), spid1.c_str(), dn1.c_str(), sub1.c_str(),
                    spid2.c_str(), dn2.c_str(), sub2.c_str());
    if (Ended(driver, connection, before, 16 + 4)) return 0;

    TevShutdown(driver, session, adapter);
    return 0;
}
