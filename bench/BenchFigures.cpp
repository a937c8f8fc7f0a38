/*
 * Callers read the memory and the clock before and after the timed work and hand both to Report,
 * which derives the rate and the growth per record. Both versions of ReadMemory give KiB, so the
 * figures compare across platforms.
 */
#include "BenchFigures.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
// after windows.h, whose types it uses
#include <psapi.h>
#endif

#ifdef _WIN32
Memory ReadMemory() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return Memory{counters.WorkingSetSize / 1024, counters.PeakWorkingSetSize / 1024};
}
#else
Memory ReadMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string strKey;
    // Goes word by word, so a label matches only as a whole token. The kernel already gives these
    // values in KiB.
    while (status >> strKey) {
        if (strKey == "VmRSS:") status >> memory.nCurrentKib;
        if (strKey == "VmHWM:") status >> memory.nPeakKib;
    }
    return memory;
}
#endif

double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Report(const char* pszMode, std::uint64_t nRecords, double dSeconds, const Memory& before,
            const Memory& after, bool bOk) {
    // Subtracted as doubles because the counts are unsigned: 5000 KiB before and 4000 after must
    // give -1000, not a wrapped huge number.
    const double dDelta = static_cast<double>(after.nCurrentKib) - static_cast<double>(before.nCurrentKib);
    std::cout << "mode=" << pszMode << " ok=" << (bOk ? 1 : 0) << " records=" << nRecords
              << " seconds=" << dSeconds
              << " records_per_s=" << static_cast<std::uint64_t>(dSeconds > 0 ? nRecords / dSeconds : 0)
              << " peak_kib=" << after.nPeakKib << " before_kib=" << before.nCurrentKib
              << " after_kib=" << after.nCurrentKib
              << " bytes_per_record=" << (nRecords ? dDelta * 1024.0 / static_cast<double>(nRecords) : 0.0)
              << " pointer_bits=" << sizeof(void*) * 8 << std::endl;
}
