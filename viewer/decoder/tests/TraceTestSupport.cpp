/*
 * Builds the byte images of trace file records for the tests and turns decoded results back into
 * plain text to compare. The D-channel, text and Layer 1 builders lay out a body and hand it to
 * FileRecord, which puts the header and trailer around it. DecodeFrame sends such a record through
 * BuildTraceRecord, and RowText renders one row of what comes out.
 */
#include "TraceTestSupport.h"

#include "TraceLogFormat.h"
#include "TraceRecordFactory.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Writes the least significant byte first whatever the host's byte order: 28 becomes 1C 00 00 00.
// The four bytes must exist already, because indexing does not grow the vector.
void PutLe32(Bytes& bytes, std::size_t nOffset, std::uint32_t nValue) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[nOffset + i] = static_cast<std::uint8_t>(nValue >> (8 * i));
    }
}

}  // namespace

Bytes Hex(const char* pszHex) {
    Bytes bytes;
    std::string strDigits;
    for (const char* p = pszHex; *p != '\0'; ++p) {
        if (std::isxdigit(static_cast<unsigned char>(*p))) {
            strDigits += *p;
        }
    }
    // Pairs are formed after everything but digits is dropped, so "0 2" reads like "02". An odd
    // last digit has no partner and is left out: "02 1" gives the single byte 02.
    for (std::size_t i = 0; i + 1 < strDigits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::strtoul(strDigits.substr(i, 2).c_str(), nullptr, 16)));
    }
    return bytes;
}

Bytes FileRecord(unsigned nType, const Bytes& body) {
    // Sized once and filled in place (an insert into a 16-byte vector trips a false -Warray-bounds
    // of the optimising cross compiler).
    Bytes record(16 + body.size() + 4);
    std::copy(body.begin(), body.end(), record.begin() + 16);
    // The total length stands in the first four bytes and again in the last four; an 8-byte body
    // gives 16 + 8 + 4 = 28 in both places.
    PutLe32(record, 0, static_cast<std::uint32_t>(record.size()));
    record[4] = static_cast<std::uint8_t>(nType);
    record[6] = 7;
    record[8] = 12;
    record[9] = 34;
    record[10] = 56;
    record[11] = 78;
    record[12] = 2;
    record[13] = 3;
    PutLe32(record, record.size() - 4, static_cast<std::uint32_t>(record.size()));
    return record;
}

Bytes DchFileRecord(std::uint8_t direction, const Bytes& frame) {
    Bytes body(8);
    body[1] = direction;
    PutLe32(body, 4, static_cast<std::uint32_t>(frame.size()));
    body.insert(body.end(), frame.begin(), frame.end());
    return FileRecord(kTraceDChannelRecord, body);
}

Bytes TextFileRecord(unsigned nType, const Bytes& payload) {
    Bytes body(4);
    PutLe32(body, 0, static_cast<std::uint32_t>(payload.size()));
    body.insert(body.end(), payload.begin(), payload.end());
    return FileRecord(nType, body);
}

Bytes Layer1FileRecord(std::uint8_t event, std::uint8_t state) {
    return FileRecord(kTraceLayer1Record, Bytes{event, state, 0, 0});
}

std::unique_ptr<CTraceRecord> DecodeFrame(std::uint8_t direction, const Bytes& frame) {
    return BuildTraceRecord(DchFileRecord(direction, frame));
}

std::string Text(const CString& str) {
    return std::string(static_cast<const char*>(str), static_cast<std::size_t>(str.GetLength()));
}

std::string RowText(const CTraceRecord& record, int nIndex) {
    const CIeRow* pRow = record.GetIE(nIndex);
    if (pRow == nullptr) {
        return "none";
    }
    return Text(pRow->m_strOffset) + "|" + Text(pRow->m_strId) + "|" + Text(pRow->m_strLength) + "|" +
           Text(pRow->m_strName) + "|" + Text(pRow->m_strValue);
}
