/*
 * Turns numeric layer 2 and layer 3 link states into fixed English texts by searching one table
 * for each layer.
 */
#include "LinkStateTexts.h"

namespace statuslib {

namespace {

struct StateText {
    int state;
    const char* text;
};

const StateText kL2States[] = {
    {0, "TEI unassigned"},         {1, "Assign awaiting TEI"},
    {2, "Establish awaiting TEI"}, {3, "TEI assigned"},
    {4, "Awaiting establishment"}, {5, "Awaiting release"},
    {6, "Multiple frame established"}, {7, "Timer recovery"},
};

const StateText kL3States[] = {
    {0, "Layer 3 inactive"},
    {1, "Layer 3 initialization pending"},
    {2, "Layer 3 initialization request retrying"},
    {3, "Layer 3 active"},
    {4, "Layer 3 not initialized"},
};

// Compares the state stored in each row, not the row's position, so the order of rows does not
// matter. State 7 is "Timer recovery" in the layer 2 table but "State unknown" in the layer 3 one.
template <int N>
const char* Lookup(const StateText (&table)[N], int state) {
    for (const StateText& row : table)
        if (row.state == state) return row.text;
    return "State unknown";
}

}  // namespace

const char* L2LinkStateText(int state) { return Lookup(kL2States, state); }
const char* L3LinkStateText(int state) { return Lookup(kL3States, state); }

}  // namespace statuslib
