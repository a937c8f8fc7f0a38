#include "L1Record.h"

#include "CodeText.h"
#include "TraceLogFormat.h"

namespace {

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

const char* TextOrUnknown(std::span<const CodeTextEntry> table, int code) {
    const char* pszText = CodeText(table, code);
    return pszText != nullptr ? pszText : "Unknown";
}

}  // namespace

int CL1Record::Decode(std::span<const std::uint8_t> record, unsigned) {
    // A record too short to hold both codes has nothing to show.
    if (record.size() <= kTraceLayer1StateOffset) {
        return 0;
    }
    m_strL1Event = TextOrUnknown(kEventTexts, record[kTraceLayer1EventOffset]);
    m_strL1State = TextOrUnknown(kStateTexts, record[kTraceLayer1StateOffset]);
    m_strMessage.Format("%s ; %s", static_cast<const char*>(m_strL1Event),
                        static_cast<const char*>(m_strL1State));
    return 0;
}

CString CL1Record::GetTypeTag() const {
    return "L1";
}
