// What the trace window's tests share: a log record with its sequence number, a saved log of
// records, and a view that records the hints its document sends.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CView.h"
#include "TraceLogFormat.h"
#include "TraceTestSupport.h"

inline Bytes Numbered(Bytes record, std::uint8_t sequence) {
    record[6] = sequence;
    record[7] = 0;
    return record;
}

// A saved trace log of these records (a header of 5 March 1998), as the capture leaves one.
inline void WriteTraceLog(const std::string& path, std::initializer_list<Bytes> records) {
    auto header = BuildTraceFileHeader(TraceLogTime{5, 3, 1998, 7, 8, 9});
    Bytes file(header.begin(), header.end());
    for (const Bytes& r : records) file.insert(file.end(), r.begin(), r.end());
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
    CloseHandle(h);
}

// A view beside the trace window's panes in the same document.
class CHintView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM lHint, CObject* pHint) override {
        m_hints.push_back({lHint, reinterpret_cast<INT_PTR>(pHint)});
    }
    std::vector<std::pair<LPARAM, INT_PTR>> m_hints;
};
