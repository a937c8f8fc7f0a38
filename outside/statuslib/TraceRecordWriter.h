// Appends the driver's trace events to a trace log file as trace records: a 16-byte header
// (length, type, sequence, time of day, B channel, link), the body of the type, and a trailer
// that repeats the length.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

namespace statuslib {

// One event as the driver's read-trace request delivers it.
struct TraceEvent {
    uint8_t type;       // 1 text, 3 D-channel frame, 7 layer 1
    uint8_t direction;  // D-channel direction bits
    uint8_t link;
    const uint8_t* bytes;
    size_t length;
};

class TraceRecordWriter {
public:
    // The record of one event, stamped with the sequence number and `time`; empty for an event
    // of another type.
    static std::vector<uint8_t> BuildRecord(const TraceEvent& event, uint16_t sequence,
                                            const SYSTEMTIME& time);

    // Appends the event's record to the file (one write); the sequence number counts every
    // record built. FALSE when the file refused the write.
    BOOL Append(HANDLE file, const TraceEvent& event);

private:
    uint16_t m_nSequence = 0;
};

}  // namespace statuslib
