/*
 * Turns the two codes of a Layer 1 record into display texts. The first decode builds one set of
 * strings: every event text, every state text and the joined message of every pair. Later records
 * only index into that set, so no formatting is done per record. Both codes are limited to the
 * extra last slot of their table, which holds "Unknown", so a code of any size has a text.
 */
#include "L1Record.h"

#include "CodeText.h"
#include "SharedCodeTexts.h"
#include "TraceLogFormat.h"

#include <algorithm>
#include <array>

namespace {

// The codes run from 0 without a gap because Decode uses the event code directly as an index into
// the texts built from this table.
const CodeTextEntry kEventTexts[] = {
    {0, "Received INFO_0"},
    {1, "Received INFO_2"},
    {2, "Received INFO_4"},
    {3, "Received INFO_X"},
    {4, "Received Loss of Frame Synchronization"},
    {5, "Received Activation Enabled"},
    {6, "Received Activation Request"},
    {7, "Received Deactivation Request"},
    {8, "Received T3 expiration"},
    {9, "Received T4 expiration"},
    {10, "Received B1 channel activation"},
    {11, "Received B2 channel activation"},
    {12, "Received B1 channel deactivation"},
    {13, "Received B2 channel deactivation"},
    {14, "Layer 1 Activated"},
    {15, "Layer 1 Deactivated"},
};

// The states of the TE's activation state machine (F1 to F8).
const CodeTextEntry kStateTexts[] = {
    {0, "Inactive (F1) state"},        {1, "Sensing\t(F2) state"},          {2, "Deactivated (F3) state"},
    {3, "Awaiting signal (F4) state"}, {4, "Identifying input (F5) state"}, {5, "Synchronized (F6) state"},
    {6, "Activated (F7) state"},       {7, "Lost Framing (F8) state"},
};

// Both the number of known events and the index of the "Unknown" slot. An entry 16 added to the
// table without raising this would give its text to every code from 16 up.
constexpr int kEvents = 16;
constexpr int kStates = 8;

// The texts of every event and state, and the Message of every pair ("%s ; %s"), built once; the
// last of each is "Unknown", which the codes beyond the tables show.
struct Layer1Texts {
    std::array<CString, kEvents + 1> events;
    std::array<CString, kStates + 1> states;
    std::array<std::array<CString, kStates + 1>, kEvents + 1> messages;
};

const char* TextOrUnknown(std::span<const CodeTextEntry> table, int code) {
    const char* pszText = CodeText(table, code);
    return pszText != nullptr ? pszText : "Unknown";
}

const Layer1Texts& SharedLayer1Texts() {
    // A function-local static is initialised once, on the first call, even when several threads
    // decode.
    static const Layer1Texts texts = [] {
        Layer1Texts t;
        // The bound is inclusive: index 16 has no table entry, so TextOrUnknown fills the last
        // slot with "Unknown".
        for (int e = 0; e <= kEvents; ++e) {
            t.events[static_cast<std::size_t>(e)] = TextOrUnknown(kEventTexts, e);
        }
        for (int s = 0; s <= kStates; ++s) {
            t.states[static_cast<std::size_t>(s)] = TextOrUnknown(kStateTexts, s);
        }
        for (int e = 0; e <= kEvents; ++e) {
            for (int s = 0; s <= kStates; ++s) {
                t.messages[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)].Format(
                    "%s ; %s", static_cast<const char*>(t.events[static_cast<std::size_t>(e)]),
                    static_cast<const char*>(t.states[static_cast<std::size_t>(s)]));
            }
        }
        return t;
    }();
    return texts;
}

const CString kTypeTag("L1");

}  // namespace

int CL1Record::Decode(std::span<const std::uint8_t> record, unsigned) {
    // A record too short to hold both codes has nothing to show.
    if (record.size() <= kTraceLayer1StateOffset) {
        return 0;
    }
    const Layer1Texts& texts = SharedLayer1Texts();
    // Event 14 with state 6 gives "Layer 1 Activated ; Activated (F7) state"; event 200 is lowered
    // to 16 and shows "Unknown".
    const auto nEvent = std::min<std::size_t>(record[kTraceLayer1EventOffset], kEvents);
    const auto nState = std::min<std::size_t>(record[kTraceLayer1StateOffset], kStates);
    m_strL1Event = texts.events[nEvent];
    m_strL1State = texts.states[nState];
    m_strMessage = texts.messages[nEvent][nState];
    return 0;
}

CString CL1Record::GetTypeTag() const {
    return kTypeTag;
}
