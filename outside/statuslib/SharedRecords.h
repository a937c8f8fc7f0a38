// The records that the caller hands over and keeps: the session record given to TevOpen and the
// exchange block through which each answer goes back (little-endian, 32-bit pointers).
#pragma once
#include <windows.h>

#include <cstdint>

namespace statuslib {

struct ExchangeBlock {
    HANDLE hLogFile;     // the caller's open trace log; records are appended to it
    HANDLE hAppEvent;    // set here when an answer is ready
    HANDLE hDriverEvent; // set by the caller when it has consumed the answer
    DWORD bActive;       // 1 while the session is in use, 0 once the caller is closing it
    uint16_t nPayloadOffset;
    uint16_t nUnused;
    const uint8_t* pAnswer;
};
static_assert(sizeof(ExchangeBlock) == 24);

struct SessionRecord {
    DWORD hDevice;
    DWORD sessionId;
    DWORD hAdapter;
    ExchangeBlock* pExchange;
};
static_assert(sizeof(SessionRecord) == 16);

// Message header fields.
constexpr size_t kClassAt = 0, kWordAt = 2, kOpcodeAt = 4, kStatusAt = 8, kAddressAt = 12;
constexpr size_t kSessionHeader = 12, kLineHeader = 16;

}  // namespace statuslib
