// The records shared with the status library: the session record handed to TevOpen, which the
// library keeps for the whole session, and the exchange block through which every answer comes
// back. Both little-endian with 32-bit pointers, as the library lays them out.
#pragma once
#include <windows.h>

struct TevExchange {
    HANDLE hTraceLog;      // the open trace log file; the library appends records to it
    HANDLE appEvent;       // "FerrinAppEvent": the library has an answer ready
    HANDLE driverEvent;    // "FerrinDriverEvent": the viewer has consumed the answer
    DWORD bActive;         // 1 from the open until the close has its TevGsmClose answer
    WORD nPayloadOffset;   // of the current answer, from its start
    WORD nUnused;
    const BYTE* pAnswer;  // the current answer (StatusAnswer.h)
};
static_assert(sizeof(TevExchange) == 24);

struct TevSession {
    DWORD hDevice;
    DWORD sessionId;
    DWORD hAdapter;
    TevExchange* pExchange;
};
static_assert(sizeof(TevSession) == 16);
