// The load benchmark of saved trace logs.
//   bench_trace_load generate PATH [RECORDS [PCAP]]
//                                              writes a realistic log (1 000 000 records) and,
//                                              if asked, its D-channel frames as a packet capture
//   bench_trace_load load PATH                 times the loader: CTraceStore::LoadFile on Windows;
//                                              natively the loader's steps over read(2)
//   bench_trace_load scan PATH                 times checking and decoding alone, the whole log
//                                              read into memory first
// Each timing prints one line of key=value figures.
#include "BenchFigures.h"
#include "TraceLogFormat.h"
#include "TraceLogGenerator.h"
#include "TraceLogReader.h"
#include "TraceRecordFactory.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "TraceStore.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// The loader's steps over read(2), as CTraceStore::LoadFile takes them through CFile: the log read
// in blocks, each record checked and built.
bool LoadNative(const char* pszPath, std::vector<std::unique_ptr<CTraceRecord>>& records) {
    const int fd = open(pszPath, O_RDONLY);
    if (fd < 0) return false;
    TraceLogReader reader([fd](std::uint8_t* p, std::size_t n) -> std::size_t {
        const ssize_t k = read(fd, p, n);
        return k > 0 ? static_cast<std::size_t>(k) : 0;
    });
    bool bOk = reader.IsReady() && reader.ReadFileHeader() == TraceCheck::Ok;
    while (bOk) {
        std::span<const std::uint8_t> record;
        const TraceCheck check = reader.ReadRecord(record);
        if (check == TraceCheck::HeaderCut) break;
        if (check == TraceCheck::Ok) {
            records.push_back(BuildTraceRecord(record));
        } else {
            bOk = false;
        }
    }
    close(fd);
    return bOk;
}
#endif

int Load(const char* pszPath) {
    const Memory before = ReadMemory();
    const double dStart = Seconds();
#ifdef _WIN32
    CTraceStore store;
    const bool bOk = store.LoadFile(pszPath);
    const auto nRecords = static_cast<std::uint64_t>(store.GetCount());
#else
    std::vector<std::unique_ptr<CTraceRecord>> records;
    const bool bOk = LoadNative(pszPath, records);
    const auto nRecords = static_cast<std::uint64_t>(records.size());
#endif
    const double dSeconds = Seconds() - dStart;
    Report("load", nRecords, dSeconds, before, ReadMemory(), bOk);
    return bOk ? 0 : 1;
}

int Scan(const char* pszPath) {
    std::ifstream file(pszPath, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::vector<std::unique_ptr<CTraceRecord>> records;
    const Memory before = ReadMemory();
    const double dStart = Seconds();
    const TraceCheck check = ScanTraceLog(
        bytes, [&](std::span<const std::uint8_t> record) { records.push_back(BuildTraceRecord(record)); });
    const double dSeconds = Seconds() - dStart;
    Report("scan", records.size(), dSeconds, before, ReadMemory(), check == TraceCheck::Ok);
    return check == TraceCheck::Ok ? 0 : 1;
}

int Generate(const char* pszPath, std::uint64_t nRecords, const char* pszPcapPath) {
    GeneratedLog log;
    if (!GenerateTraceLog(pszPath, nRecords, log, pszPcapPath)) {
        std::cerr << "cannot write " << pszPath << "\n";
        return 1;
    }
    std::cout << "mode=generate records=" << log.nRecords << " dchannel=" << log.nDChannel
              << " layer1=" << log.nLayer1 << " ascii=" << log.nAscii << " bytes=" << log.nBytes << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string strMode = argc > 1 ? argv[1] : "";
    if (argc > 2 && strMode == "generate") {
        return Generate(argv[2], argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1000000, argc > 4 ? argv[4] : "");
    }
    if (argc > 2 && strMode == "load") return Load(argv[2]);
    if (argc > 2 && strMode == "scan") return Scan(argv[2]);
    std::cerr << "usage: bench_trace_load generate PATH [RECORDS [PCAP]] | load PATH | scan PATH\n";
    return 2;
}
