// What every benchmark timing reports: the process's resident memory, a steady clock, and one
// line of key=value figures that bench/run and bench/run-viewer read.
#pragma once

#include <cstdint>

struct Memory {
    std::uint64_t nCurrentKib = 0;  // resident now
    std::uint64_t nPeakKib = 0;     // the most resident so far
};

Memory ReadMemory();
// Seconds on a steady clock.
double Seconds();
// mode, ok, records, seconds, records_per_s, peak_kib, before_kib, after_kib, bytes_per_record
// (the resident growth from before to after per record) and pointer_bits, on one line.
void Report(const char* pszMode, std::uint64_t nRecords, double dSeconds, const Memory& before,
            const Memory& after, bool bOk);
