// The three questions the wizard puts to the running adapter over an open driver session: the
// line and link states, whether a call is in progress, and the apply sequence that loads a new
// line configuration. A reply that does not arrive in time tears the session down (ended).
#pragma once
#include <cstdint>

#include "CString.h"
#include "TevRequests.h"

// LineSummary.
enum LineSummary {
    LineSummaryInactive = 0,
    LineSummaryActive = 1,  // layer 1 or 2
    LineSummaryLayer3 = 2,
    LineSummaryUnknown = 3,
    LineSummaryLost = 4,
};

// Call activity.
enum CallActivity {
    CallsNone = 0,
    CallsActive = 1,
    CallsUnknown = 2,
    CallsFailed = 3,
    CallsLost = 4,
};

// The six state texts; any may be absent (the two of link 2 together).
struct LineStatusTexts {
    CString* lineStatus = nullptr;
    CString* activation = nullptr;
    CString* link1Layer2 = nullptr;
    CString* link1Layer3 = nullptr;
    CString* link2Layer2 = nullptr;
    CString* link2Layer3 = nullptr;
};

// An open session: the channel, the session id and the adapter handle; `ended` is set once a
// teardown has run on them.
struct TevConnection {
    TevChannel& channel;
    uint32_t session = 0;
    uint32_t adapter = 0;
    bool ended = false;
};

int QueryLineStatus(TevConnection& session, int linkCount, int ignored, const LineStatusTexts& texts);
int QueryCallActivity(TevConnection& session, int linkCount);
bool ApplyLineConfig(TevConnection& session, int linkCount, int switchStyle, const char* spid1,
                     const char* dn1, const char* subAddress1, const char* spid2, const char* dn2,
                     const char* subAddress2);
