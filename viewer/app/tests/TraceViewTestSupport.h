// What the trace window's tests share: a log record with its sequence number, and a view that
// records the hints its document sends.
#pragma once
#include <windows.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "CView.h"
#include "TraceTestSupport.h"

inline Bytes Numbered(Bytes record, std::uint8_t sequence) {
    record[6] = sequence;
    record[7] = 0;
    return record;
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
