#include "StateTexts.h"

namespace {
const CodeText kLineStates[] = {
    {0, "Layer 1 inactive"},
    {1, "Layer 1 active"},
    {2, "Layer 2 active for all configured links"},
    {3, "Layer 3 active for all configured links"},
};

// Terminal activation states F1 to F8, numbered from 0.
const CodeText kL1ActivationStates[] = {
    {0, "Inactive"},        {1, "Sensing"},           {2, "Deactivated"}, {3, "Awaiting signal"},
    {4, "Identifying input"}, {5, "Synchronized"},    {6, "Activated"},   {7, "Lost framing"},
};

// Data-link states, numbered from 0.
const CodeText kL2LinkStates[] = {
    {0, "TEI unassigned"},         {1, "Assign awaiting TEI"},
    {2, "Establish awaiting TEI"}, {3, "TEI assigned"},
    {4, "Awaiting establishment"}, {5, "Awaiting release"},
    {6, "Multiple frame established"}, {7, "Timer recovery"},
};

const CodeText kL3LinkStates[] = {
    {0, "Layer 3 inactive"},
    {1, "Layer 3 initialization pending"},
    {2, "Layer 3 initialization request retrying"},
    {3, "Layer 3 active"},
    {4, "Layer 3 not initialized"},
};
}  // namespace

const char* LineStateText(int lineState) { return LookupText(kLineStates, lineState, "Status unknown"); }

const char* L1ActivationStateText(int state) {
    return LookupText(kL1ActivationStates, state, "State unknown");
}

const char* L2LinkStateText(int state) { return LookupText(kL2LinkStates, state, "State unknown"); }

const char* L3LinkStateText(int state) { return LookupText(kL3LinkStates, state, "State unknown"); }

void GetL2LinkStateString(int state, CString& text) { text = L2LinkStateText(state & 0xFF); }

void GetL3LinkStateString(int state, CString& text) { text = L3LinkStateText(state & 0xFF); }
