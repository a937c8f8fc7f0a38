/*
 * Holds the payload and texts of one trace record and supplies the default behaviour that
 * subclasses replace. The constructor fixes the payload length, AppendPayload fills the buffer,
 * and a subclass's Decode can then build texts, with RenderPayloadText as the shared step for text
 * payloads. FormatHex works from the payload bytes alone and needs no decoding.
 */
#include "TraceRecord.h"

#include "NumberText.h"
#include "TraceText.h"

#include <algorithm>

namespace {

constexpr std::size_t kHexRowBytes = 16;
constexpr int kHexPartWidth = 49;   // columns 8-56; the characters follow in 57-72

}  // namespace

// The parentheses after new zero the buffer, which a short AppendPayload relies on. A length of 0
// allocates nothing and leaves the pointer null.
CTraceRecord::CTraceRecord(std::uint32_t nPayloadLength)
    : m_nPayloadLength(nPayloadLength),
      m_pPayload(nPayloadLength > 0 ? new std::uint8_t[nPayloadLength]() : nullptr) {}

CTraceRecord::~CTraceRecord() = default;

// The base decodes nothing and leaves all texts as they are.
int CTraceRecord::Decode(std::span<const std::uint8_t>, unsigned) {
    return 0;
}

// Restarts m_nCursor at 0, so the dump can be repeated. An empty payload gives an empty text, and
// the result is true in either case.
bool CTraceRecord::FormatHex(CString& strOut) {
    // Every row is 75 characters, so the dump is written in place into a text of its full size.
    constexpr std::size_t kRowWidth = 75;
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    // Rounds up to whole rows: 20 bytes give (20 + 15) / 16 = 2 rows, 150 characters.
    const std::size_t nRows = (m_nPayloadLength + kHexRowBytes - 1) / kHexRowBytes;
    CString strDump;
    char* pRow = strDump.GetBufferSetLength(static_cast<int>(nRows * kRowWidth));
    m_nCursor = 0;
    while (m_nCursor < m_nPayloadLength) {
        const std::size_t nRowStart = m_nCursor;
        const std::size_t nRowEnd = std::min<std::size_t>(nRowStart + kHexRowBytes, m_nPayloadLength);
        // Blanks go in first, so a short last row keeps its layout: with 4 bytes the characters
        // still start at column 57.
        std::fill_n(pRow, kRowWidth - 2, ' ');
        pRow[0] = '0';
        pRow[1] = 'x';
        PutHex(pRow + 2, nRowStart, 4);  // "0x%04X" and two blanks; a payload has at most 64 KiB
        char* pHex = pRow + 8;
        char* pChars = pHex + kHexPartWidth;
        for (; m_nCursor < nRowEnd; ++m_nCursor) {
            const std::uint8_t byte = m_pPayload[m_nCursor];
            *pHex++ = kHexDigits[byte >> 4];  // "%02X "
            *pHex++ = kHexDigits[byte & 0x0F];
            // Steps over the blank already filled in behind the two digits.
            ++pHex;
            *pChars++ = (byte >= 0x20 && byte <= 0x7E) ? static_cast<char>(byte) : '.';
        }
        pRow[kRowWidth - 2] = '\r';
        pRow[kRowWidth - 1] = '\n';
        pRow += kRowWidth;
    }
    strOut = strDump;
    return true;
}

// The line feed itself is dropped: "a\nb\nc" is kept as "a" and "b\nc". Without one the second
// part is cleared, so nothing of an earlier text remains.
void CTraceRecord::SetText(const CString& strText) {
    const int nBreak = strText.Find('\n');
    if (nBreak < 0) {
        m_strFirstLine = strText;
        m_strSecondPart.Empty();
    } else {
        m_strFirstLine = strText.Left(nBreak);
        m_strSecondPart = strText.Mid(nBreak + 1);
    }
}

// The base getters below return empty text for columns a record type lacks; only the message and
// the two Layer 1 texts come from members.
CString CTraceRecord::GetTypeTag() const {
    return CString();
}
CString CTraceRecord::GetSource() const {
    return CString();
}
CString CTraceRecord::GetAddress() const {
    return CString();
}
CString CTraceRecord::GetFrameType() const {
    return CString();
}
CString CTraceRecord::GetPF() const {
    return CString();
}
CString CTraceRecord::GetNS() const {
    return CString();
}
CString CTraceRecord::GetNR() const {
    return CString();
}
CString CTraceRecord::GetCRV() const {
    return CString();
}
CString CTraceRecord::GetMessage() const {
    return m_strMessage;
}
CString CTraceRecord::GetL1Event() const {
    return m_strL1Event;
}
CString CTraceRecord::GetL1State() const {
    return m_strL1State;
}
bool CTraceRecord::HasLayer3() const {
    return false;
}
CString CTraceRecord::GetSpare1() const {
    return CString();
}
CString CTraceRecord::GetSpare2() const {
    return CString();
}
CString CTraceRecord::GetSpare3() const {
    return CString();
}
CString CTraceRecord::GetSpare4() const {
    return CString();
}
CString CTraceRecord::GetSpare5() const {
    return CString();
}
// Agrees with GetIE, which has no row for any index.
int CTraceRecord::GetIECount() const {
    return 0;
}
const CIeRow* CTraceRecord::GetIE(int) const {
    return nullptr;
}

void CTraceRecord::SetHeader(TraceRecordPrefix header) {
    m_header = header;
}

// The smaller of the two lengths bounds the copy, so a longer source cannot overrun the buffer.
void CTraceRecord::AppendPayload(std::span<const std::uint8_t> source) {
    const std::size_t nCount = std::min<std::size_t>(source.size(), m_nPayloadLength);
    std::copy_n(source.begin(), nCount, m_pPayload.get());
    m_nCursor = nCount;
}

// Low byte first, at offsets 6 and 7; reads 0 until SetHeader has run.
unsigned CTraceRecord::GetSequence() const {
    return static_cast<unsigned>(m_header[6]) | (static_cast<unsigned>(m_header[7]) << 8);
}

// Lowers the payload length by one, so the bytes 4F 4B 00 become a 2-byte payload for the dump as
// well. One zero goes per call, so a second call could remove another.
void CTraceRecord::RenderPayloadText() {
    if (m_nPayloadLength > 0 && m_pPayload[m_nPayloadLength - 1] == 0) {
        --m_nPayloadLength;
    }
    m_strMessage = RenderTraceText(GetPayload());
}
