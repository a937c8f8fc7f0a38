#pragma once

#include "TraceRecord.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Bytes from hexadecimal pairs, blanks between them ignored: "02 01 7F".
Bytes Hex(const char* pszHex);

// A file record of the given type around a body (the bytes behind the 16-byte header), with the
// length and trailer filled in. The header's clock fields are 12:34:56.78, B 2, LN 3, sequence 7.
Bytes FileRecord(unsigned nType, const Bytes& body);
// The file record of a D-channel frame: direction bits at byte 17, n at 20, the frame at 24.
Bytes DchFileRecord(std::uint8_t direction, const Bytes& frame);
// A text (type 1) or hex (type 2) record of that payload.
Bytes TextFileRecord(unsigned nType, const Bytes& payload);
// A Layer 1 record of that event and state.
Bytes Layer1FileRecord(std::uint8_t event, std::uint8_t state);

// Direction bits of frames sent by the adapter (TE) and by the network (NT).
constexpr std::uint8_t kFromTe = 0x00;
constexpr std::uint8_t kFromNt = 0x01;

// The decoded record of a D-channel frame, built as the store builds it.
std::unique_ptr<CTraceRecord> DecodeFrame(std::uint8_t direction, const Bytes& frame);

// The whole text, embedded zero bytes included.
std::string Text(const CString& str);

// The five texts of element row nIndex joined by "|", or "none" when there is no such row.
std::string RowText(const CTraceRecord& record, int nIndex);

// Shows texts as texts in the failure messages of the tests.
inline void PrintTo(const CString& str, std::ostream* pStream) {
    *pStream << '"' << static_cast<const char*>(str) << '"';
}
