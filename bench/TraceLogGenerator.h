// Writes a realistic trace log for the load benchmark: the D-channel frames of calls one after
// another (TEI assignment, link set-up, outgoing and incoming calls with their elements,
// supervisory frames), with the Layer 1 events of each activation and an ASCII note per call;
// beside it, if asked, the same D-channel frames as a packet capture for other decoders.
#pragma once

#include <cstdint>
#include <string>

struct GeneratedLog {
    std::uint64_t nRecords = 0;
    std::uint64_t nDChannel = 0;
    std::uint64_t nLayer1 = 0;
    std::uint64_t nAscii = 0;
    std::uint64_t nBytes = 0;
};

// Writes nRecords records behind a log header to strPath, and, unless strPcapPath is empty, the
// same D-channel frames as a packet capture there; false when a file cannot be written.
bool GenerateTraceLog(const std::string& strPath, std::uint64_t nRecords, GeneratedLog& log,
                      const std::string& strPcapPath = std::string());
