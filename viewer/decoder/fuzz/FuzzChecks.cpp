/*
 * Holds the rows and hex dump of a decoded record to the widths, offsets and sizes expected of
 * them. The first breach prints its name and aborts, which a fuzzer takes as a crash.
 */
#include "FuzzChecks.h"

#include "Q931Elements.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool bHolds, const char* pszWhat) {
    if (!bHolds) {
        std::fprintf(stderr, "broken: %s\n", pszWhat);
        std::abort();
    }
}

}  // namespace

void CheckDecodedRecord(CTraceRecord& record, std::size_t nFrameLength) {
    for (int i = 0; i < record.GetIECount(); ++i) {
        const CIeRow* pRow = record.GetIE(i);
        Require(pRow != nullptr, "row present");
        Require(std::strtoul(pRow->m_strOffset, nullptr, 16) < nFrameLength, "row inside the frame");
        Require(pRow->m_strValue.GetLength() <= kElementValueWidth, "value width");
        Require(pRow->m_strId.GetLength() == 2, "identifier text");
    }
    Require(record.GetIE(record.GetIECount()) == nullptr, "no row behind the last");
    Require(record.HasLayer3() || record.GetIECount() == 0, "rows only with layer 3");

    CString strDump;
    Require(record.FormatHex(strDump), "dump result");
    // A started row counts whole: 17 payload bytes give (17 + 15) / 16 = 2 rows, so 150
    // characters; no payload gives none.
    const std::size_t nRows = (record.GetPayloadLength() + 15) / 16;
    Require(static_cast<std::size_t>(strDump.GetLength()) == nRows * 75, "dump size");
}
