/*
 * Decodes an ISDN D-channel frame from a trace record into the column texts of its list row and
 * one CIeRow for each information element. Decode works from the outside in: direction and
 * address, then DecodeControl, then either DecodeTeiManagement or the pair DecodeQ931Header and
 * DecodeIEs for layer 3. Each step stores its texts in members that the getters hand out, so the
 * getters have results only after Decode. A frame that ends early keeps the texts found up to
 * there. Texts that recur in many records are built once and shared.
 */
#include "DchRecord.h"

#include "CodeText.h"
#include "NumberText.h"
#include "Q931Elements.h"
#include "SharedCodeTexts.h"
#include "TraceLogFormat.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using Octets = std::span<const std::uint8_t>;

constexpr std::size_t kAddressLength = 2;
constexpr std::size_t kNumberedHeader = 4;    // I and S frames: address, two control octets
constexpr std::size_t kUnnumberedHeader = 3;  // U frames: address, one control octet
// Address (2), control, management entity, reference number (2), message type and action indicator
// add up to 8 octets.
constexpr std::size_t kTeiMessageLength = 8;

constexpr std::uint8_t kQ931Discriminator = 0x08;
constexpr std::uint8_t kTeiEntity = 0x0F;  // management entity identifier
// Keeps the value to the five digits of its column: 100001 shows as 00001.
constexpr long kCallReferenceModulus = 100000;

// Supervisory frames by bits 3-2 of the control field.
const CodeTextEntry kSupervisoryTypes[] = {
    {0, "RR"},
    {1, "RNR"},
    {2, "REJ"},
};

// Unnumbered frames by their modifier bits without the P/F bit.
const CodeTextEntry kUnnumberedTypes[] = {
    {0, "UI"}, {3, "DM"}, {16, "DISC"}, {24, "UA"}, {27, "SABE"}, {33, "FRMR"}, {43, "XID"},
};

// TEI management messages by their message type octet.
const CodeTextEntry kTeiMessages[] = {
    {1, "REQ"}, {2, "ASN"}, {3, "DEN"}, {4, "CRQ"}, {5, "CRS"}, {6, "REM"}, {7, "VER"},
};

// Q.931 messages by their type octet without its top bit, which DecodeQ931Header masks off. Type
// zero has no entry because that method handles it before the lookup.
const CodeTextEntry kMessageTypes[] = {
    {0x01, "ALERTING"},
    {0x02, "CALL PROCEEDING"},
    {0x03, "PROGRESS"},
    {0x05, "SETUP"},
    {0x07, "CONNECT"},
    {0x0D, "SETUP ACKNOWLEDGE"},
    {0x0F, "CONNECT ACKNOWLEDGE"},
    {0x20, "USER INFORMATION"},
    {0x21, "SUSPEND REJECT"},
    {0x22, "RESUME REJECT"},
    {0x25, "SUSPEND"},
    {0x26, "RESUME"},
    {0x2D, "SUSPEND ACKNOWLEDGE"},
    {0x2E, "RESUME ACKNOWLEDGE"},
    {0x45, "DISCONNECT"},
    {0x46, "RESTART"},
    {0x4D, "RELEASE"},
    {0x4E, "RESTART ACKNOWLEDGE"},
    {0x5A, "RELEASE COMPLETE"},
    {0x60, "SEGMENT"},
    {0x6E, "NOTIFY"},
    {0x75, "STATUS ENQUIRY"},
    {0x79, "CONGESTION CONTROL"},
    {0x7B, "INFORMATION"},
    {0x7D, "STATUS"},
};

const SharedCodeTexts kSupervisoryTypeTexts(kSupervisoryTypes);
const SharedCodeTexts kUnnumberedTypeTexts(kUnnumberedTypes);
const SharedCodeTexts kMessageTypeTexts(kMessageTypes);

// The texts that many records show, shared by all of them.
const CString kFromNetwork("NT");
const CString kFromUser("TE");
const CString kIFrame("I");
const CString kBitSet("1");
const CString kBitClear("0");
const CString kTypeTag("DCH");

// "%.2d-%.3d-%c" of the SAPI, the TEI and the letter of a command ('C') or a response ('R').
CString FormatAddress(int nSapi, int nTei, char chLetter) {
    // Decode passes six bits of SAPI and seven of TEI, so the longest text is eight characters,
    // such as "63-127-C".
    char sz[32];
    char* p = PutDecimal(sz, static_cast<unsigned>(nSapi), 2);
    *p++ = '-';
    p = PutDecimal(p, static_cast<unsigned>(nTei), 3);
    *p++ = '-';
    *p++ = chLetter;
    return CString(sz, static_cast<int>(p - sz));
}

// The addresses of the SAPIs that nearly every frame has (call control, packet data, layer 2
// management), with every TEI, built once and shared; other SAPIs' are written afresh.
CString AddressText(int nSapi, int nTei, char chLetter) {
    static constexpr int kSharedSapis[] = {0, 16, 63};
    constexpr std::size_t kPerSapi = 128 * 2;
    // Each SAPI has a block of 256 texts, in which every TEI has its 'C' text followed by its 'R'
    // text. SAPI 16, TEI 5, 'R' is therefore at 256 + 10 + 1 = 267. The array is filled on the
    // first call.
    static const std::array<CString, std::size(kSharedSapis) * kPerSapi> kShared = [] {
        std::array<CString, std::size(kSharedSapis) * kPerSapi> texts;
        for (std::size_t s = 0; s < std::size(kSharedSapis); ++s) {
            for (int t = 0; t < 128; ++t) {
                texts[s * kPerSapi + static_cast<std::size_t>(t) * 2] = FormatAddress(kSharedSapis[s], t, 'C');
                texts[s * kPerSapi + static_cast<std::size_t>(t) * 2 + 1] = FormatAddress(kSharedSapis[s], t, 'R');
            }
        }
        return texts;
    }();
    for (std::size_t s = 0; s < std::size(kSharedSapis); ++s) {
        // The TEI limit keeps the index inside the block of its SAPI.
        if (kSharedSapis[s] == nSapi && nTei < 128) {
            return kShared[s * kPerSapi + static_cast<std::size_t>(nTei) * 2 + (chLetter == 'C' ? 0 : 1)];
        }
    }
    return FormatAddress(nSapi, nTei, chLetter);
}

// "%c%.5ld" of the flag's letter ('D' when set, 'O' when clear) and the value.
CString FormatCallReference(bool bFlag, std::uint32_t nValue) {
    // The letter and the at most ten digits of a 32-bit value fit with room to spare.
    char sz[24];
    sz[0] = bFlag ? 'D' : 'O';
    const char* pEnd = PutDecimal(sz + 1, nValue, 5);
    return CString(sz, static_cast<int>(pEnd - sz));
}

// The call references of one octet, which a basic rate interface uses, are built once and shared.
CString CallReferenceText(bool bFlag, std::uint32_t nValue) {
    // The lower half holds the texts with a clear flag, the upper half those with a set flag:
    // index 1 is "O00001" and index 129 is "D00001".
    static const std::array<CString, 256> kOneOctet = [] {
        std::array<CString, 256> texts;
        for (std::uint32_t n = 0; n < 128; ++n) {
            texts[n] = FormatCallReference(false, n);
            texts[128 + n] = FormatCallReference(true, n);
        }
        return texts;
    }();
    return nValue < 128 ? kOneOctet[(bFlag ? 128 : 0) + nValue] : FormatCallReference(bFlag, nValue);
}

// The number of elements from offset o on, one row each, so that the row list is allocated once.
std::size_t CountElements(std::span<const std::uint8_t> frame, std::size_t o) {
    // Steps through the frame by the same rule as DecodeIEs and must change together with it: an
    // octet with its top bit set stands alone, any other is followed by a length octet and that
    // many octets. For 04 03 80 90 A2 18 01 83 the offsets are 0, 5 and 8, which makes two
    // elements. A cut-off element counts too, since it also gets a row.
    std::size_t nCount = 0;
    while (o < frame.size()) {
        ++nCount;
        if ((frame[o] & 0x80) != 0) {
            ++o;
        } else if (o + 1 >= frame.size()) {
            break;
        } else {
            o += 2 + std::size_t{frame[o + 1]};
        }
    }
    return nCount;
}

// A code outside the table leaves its column empty, such as supervisory type 3.
CString TableTextOrEmpty(const SharedCodeTexts& texts, int nCode) {
    const CString* pText = texts.Find(nCode);
    return pText != nullptr ? *pText : CString();
}

bool IsIFrame(std::uint8_t control) {
    return (control & 0x01) == 0;
}
bool IsSFrame(std::uint8_t control) {
    return (control & 0x03) == 0x01;
}
// The mask leaves out the P/F bit, so 0x03 and 0x13 are both UI frames.
bool IsUiFrame(std::uint8_t control) {
    return (control & 0xEF) == 0x03;
}

}  // namespace

// Returns 1 on every path; that a frame is cut short shows only in the message text.
int CDchRecord::Decode(std::span<const std::uint8_t> record, unsigned nFlags) {
    if (record.size() < kTraceFrameOffset) {
        return 1;  // no direction bits and no frame
    }
    // The length stated in the record is capped at the octets that follow the offset, so the
    // subspan stays within the record. The size check above keeps the subtraction from wrapping.
    const std::size_t nFrame =
        std::min<std::size_t>(ReadLe32(record, kTraceFrameLengthOffset), record.size() - kTraceFrameOffset);
    const Octets frame = record.subspan(kTraceFrameOffset, nFrame);

    // The frame came from the network when the two direction bits differ.
    const std::uint8_t direction = record[kTraceDirectionOffset];
    // Bits 0 and 2 are compared: 0x01 and 0x04 give the network, 0x00 and 0x05 the user side.
    const int nFromNetwork = (direction ^ (direction >> 2)) & 0x01;
    m_strSource = nFromNetwork != 0 ? kFromNetwork : kFromUser;

    if (frame.size() < kAddressLength) {
        m_strMessage = kTruncatedFrame;
        return 1;
    }
    const int nCommandResponse = (frame[0] >> 1) & 0x01;
    // The command/response bit has opposite meanings on the two sides: a set bit is a command from
    // the network but a response from the user. An address of FC FF from the user has it clear and
    // becomes "63-127-C".
    m_strAddress = AddressText(frame[0] >> 2, frame[1] >> 1, (nFromNetwork ^ nCommandResponse) == 0 ? 'C' : 'R');

    if (frame.size() <= kAddressLength) {
        m_strMessage = kTruncatedFrame;
        return 1;
    }
    DecodeControl(frame);
    const std::uint8_t control = frame[2];
    if (!IsIFrame(control) && !IsSFrame(control) && !IsUiFrame(control)) {
        return 1;  // other unnumbered frames carry nothing more
    }
    if ((IsIFrame(control) || IsSFrame(control)) && frame.size() < kNumberedHeader) {
        m_strMessage = kTruncatedFrame;
        return 1;
    }
    // S frames carry no layer 3, and a TEI management frame has already got its message, so
    // neither may reach the Q.931 steps.
    if (DecodeTeiManagement(frame) || IsSFrame(control)) {
        return 1;
    }
    const std::size_t nLayer3 = IsIFrame(control) ? kNumberedHeader : kUnnumberedHeader;
    // Set before the message is examined, so a frame with an empty or unknown layer 3 counts as
    // having one as well.
    m_bHasLayer3 = true;
    DecodeQ931Header(frame.subspan(nLayer3));
    // Gets the whole frame rather than the layer 3 part, so the offsets in the rows count from the
    // first address octet.
    DecodeIEs(frame, nLayer3, nFlags);
    return 1;
}

// Frame type, P/F and sequence numbers from the control field (the frame holds its first octet).
void CDchRecord::DecodeControl(std::span<const std::uint8_t> frame) {
    // In a numbered frame the first octet holds N(S) above its lowest bit, and the second holds
    // P/F in its lowest bit with N(R) above it. Control octets 02 05 thus give N(S) 001, P/F 1 and
    // N(R) 002.
    const std::uint8_t control = frame[2];
    const bool bSecondOctet = frame.size() > 3;
    if (IsIFrame(control) || IsSFrame(control)) {
        if (IsIFrame(control)) {
            m_strFrameType = kIFrame;
            m_strNS = Decimal3Text(control >> 1);
        } else {
            m_strFrameType = TableTextOrEmpty(kSupervisoryTypeTexts, (control >> 2) & 0x03);
        }
        if (bSecondOctet) {
            m_strPF = (frame[3] & 0x01) != 0 ? kBitSet : kBitClear;
            m_strNR = Decimal3Text(frame[3] >> 1);
        }
        return;
    }
    // After the shift the P/F bit is bit 2, which 0x3B removes. Both 0x6F and 0x7F come to 27,
    // "SABE", and differ only in the P/F text.
    m_strFrameType = TableTextOrEmpty(kUnnumberedTypeTexts, (control >> 2) & 0x3B);
    m_strPF = (control & 0x10) != 0 ? kBitSet : kBitClear;
}

// The one-line summary of a TEI management frame (a UI frame to SAPI 63, TEI 127, management
// entity 0x0F). Returns whether the frame is one.
bool CDchRecord::DecodeTeiManagement(std::span<const std::uint8_t> frame) {
    // The masks ignore the command/response and extension bits of the address, so requests and
    // answers from either side match.
    const bool bTei = frame.size() > 3 && (frame[0] & 0xFC) == 0xFC && (frame[1] & 0xFE) == 0xFE &&
                      IsUiFrame(frame[2]) && frame[3] == kTeiEntity;
    if (!bTei) {
        return false;
    }
    if (frame.size() < kTeiMessageLength) {
        m_strMessage = kTruncatedFrame;
        return true;
    }
    // An unlisted message type leaves the message text empty, yet the frame still counts as TEI
    // management and is not decoded as Q.931.
    const char* pszName = CodeText(kTeiMessages, frame[6]);
    if (pszName != nullptr) {
        // "ID_%s R:%.5u A:%.3d" of the name, the reference number and the action indicator.
        char szMessage[32] = "ID_";
        char* p = szMessage + 3;
        for (const char* pszFrom = pszName; *pszFrom != '\0'; ++pszFrom) {
            *p++ = *pszFrom;
        }
        *p++ = ' ';
        *p++ = 'R';
        *p++ = ':';
        // The reference number is sent high octet first: 5A 3C is 90 * 256 + 60 = 23100. The
        // longest text, such as "ID_REQ R:65535 A:127", has 20 characters and fits the buffer.
        p = PutDecimal(p, frame[4] * 256u + frame[5], 5);
        *p++ = ' ';
        *p++ = 'A';
        *p++ = ':';
        p = PutDecimal(p, frame[7] >> 1, 3);
        m_strMessage = CString(szMessage, static_cast<int>(p - szMessage));
    }
    return true;
}

// Fills the call reference and the message name. The result is 0 on every path, so DecodeIEs
// checks the start of the message again for itself.
int CDchRecord::DecodeQ931Header(std::span<const std::uint8_t> message) {
    if (message.empty()) {
        m_strMessage = kTruncatedFrame;
        return 0;
    }
    if (message[0] != kQ931Discriminator) {
        m_strMessage.Format(" ****UNKNOWN PROTOCOL (%02XH)\n", message[0]);
        return 0;
    }
    // The low four bits give the length of the call reference, 0 to 15 octets. A message of one
    // octet takes length 0 here and is caught by the next check.
    const std::size_t nRefLength = message.size() > 1 ? (message[1] & 0x0F) : 0;
    if (message.size() < 2 + nRefLength) {
        m_strMessage = kTruncatedFrame;
        return 0;
    }
    bool bFlag = false;
    std::uint32_t nValue = 0;
    if (nRefLength >= 1) {
        // The top bit of the first octet is the flag and the rest is the value, high octet first:
        // 81 02 gives a set flag and 1 * 256 + 2 = 258, shown as "D00258". Beyond four octets the
        // unsigned value keeps its low 32 bits.
        bFlag = (message[2] & 0x80) != 0;
        nValue = message[2] & 0x7F;
        for (std::size_t i = 1; i < nRefLength; ++i) {
            nValue = nValue * 256 + message[2 + i];
        }
    }
    // Stored before the message type is checked, so a message that ends here still shows its call
    // reference. One of length zero shows as "O00000".
    m_strCRV = CallReferenceText(bFlag, nValue % kCallReferenceModulus);

    const std::size_t nTypeAt = 2 + nRefLength;
    if (message.size() <= nTypeAt) {
        m_strMessage = kTruncatedFrame;
        return 0;
    }
    const int nType = message[nTypeAt] & 0x7F;
    // Type zero announces a national message, whose own type is in the next octet.
    if (nType == 0x00) {
        if (message.size() <= nTypeAt + 1) {
            m_strMessage = kTruncatedFrame;
        } else {
            m_strMessage.Format("NATIONAL MSG %02X", message[nTypeAt + 1]);
        }
        return 0;
    }
    const CString* pName = kMessageTypeTexts.Find(nType);
    if (pName != nullptr) {
        m_strMessage = *pName;
    } else {
        m_strMessage.Format("Reserved L3 msg %02X", nType);
    }
    return 0;
}

// Adds rows only when kDecodeElements is set; without it the record has its column texts and no
// elements.
int CDchRecord::DecodeIEs(std::span<const std::uint8_t> frame, std::size_t nLayer3Offset, unsigned nFlags) {
    if ((nFlags & kDecodeElements) == 0) {
        return 0;
    }
    const std::size_t p = nLayer3Offset;
    // The second octet must exist before its length bits are read, and another protocol has no
    // elements to walk.
    if (p + 1 >= frame.size() || frame[p] != kQ931Discriminator) {
        return 0;
    }
    const std::size_t nRefLength = frame[p + 1] & 0x0F;
    const std::size_t nTypeAt = p + 2 + nRefLength;
    if (nTypeAt >= frame.size()) {
        return 0;
    }
    // The national message type octet follows a message type of zero.
    std::size_t o = nTypeAt + (frame[nTypeAt] == 0x00 ? 2 : 1);
    // A national message without its second type octet puts o past the end; the count is then 0
    // and the loop does not run.
    m_rows.reserve(CountElements(frame, o));

    // nCodeset returns to the locked codeset after each element. The octet 0x9D sets only nCodeset
    // to 5, for one element; 0x95 sets both, so the elements after it stay in codeset 5.
    int nLockedCodeset = 0;
    int nCodeset = 0;  // of the next element
    while (o < frame.size()) {
        const int c = frame[o];
        if ((c & 0x80) != 0) {
            if (nCodeset == 0) {
                AddRow(o, c, Hex2Text(1), ElementNameField(c), SingleOctetElementValue(c));
                if ((c & 0xF0) == 0x90) {
                    const int nShiftTo = c & 0x07;
                    if ((c & 0x08) != 0) {
                        nCodeset = nShiftTo;  // the next element alone
                    } else {
                        nLockedCodeset = nShiftTo;
                        nCodeset = nShiftTo;
                    }
                }
            } else {
                CString strValue;
                strValue.Format("UNKNOWN CODESET %d", nCodeset);
                AddRow(o, c, Hex2Text(1), CString(), strValue);
                nCodeset = nLockedCodeset;
            }
            ++o;
            continue;
        }

        // The element names apply to codeset 0; in any other the same identifier means something
        // else, so the name stays empty.
        const CString strName = nCodeset == 0 ? ElementNameField(c) : CString();
        if (o + 1 >= frame.size()) {
            AddRow(o, c, CString(), strName, kTruncatedElement);  // no length octet
            break;
        }
        const std::size_t nLength = frame[o + 1];
        const std::size_t nNext = o + 2 + nLength;
        CString strValue;
        // An element that claims more octets than are left gets a row with its claimed length and
        // the truncation text. Its nNext lies past the end, which also ends the loop. The check
        // comes first because subspan must not reach beyond the frame.
        if (nNext > frame.size()) {
            strValue = kTruncatedElement;
        } else if (nCodeset == 0) {
            strValue = VariableElementValue(c, frame.subspan(o + 2, nLength));
        } else {
            strValue.Format("UNKNOWN CODESET %d", nCodeset);
        }
        AddRow(o, c, Hex2Text(nLength), strName, strValue);
        nCodeset = nLockedCodeset;
        o = nNext;
    }
    return 0;
}

void CDchRecord::AddRow(std::size_t nOffset, int nId, const CString& strLength, const CString& strName,
                        const CString& strValue) {
    // Each row is allocated on its own, so a pointer from GetIE stays valid if the vector moves
    // its contents.
    auto pRow = std::make_unique<CIeRow>();
    pRow->m_strOffset = Hex4Text(nOffset);
    pRow->m_strId = Hex2Text(static_cast<std::size_t>(nId));
    pRow->m_strLength = strLength;
    pRow->m_strName = strName;
    pRow->m_strValue = strValue;
    m_rows.push_back(std::move(pRow));
}

CString CDchRecord::GetTypeTag() const {
    return kTypeTag;
}
CString CDchRecord::GetSource() const {
    return m_strSource;
}
CString CDchRecord::GetAddress() const {
    return m_strAddress;
}
CString CDchRecord::GetFrameType() const {
    return m_strFrameType;
}
CString CDchRecord::GetPF() const {
    return m_strPF;
}
CString CDchRecord::GetNS() const {
    return m_strNS;
}
CString CDchRecord::GetNR() const {
    return m_strNR;
}
CString CDchRecord::GetCRV() const {
    return m_strCRV;
}
bool CDchRecord::HasLayer3() const {
    return m_bHasLayer3;
}
// Zero when the elements were not asked for, as well as when the frame has none.
int CDchRecord::GetIECount() const {
    return static_cast<int>(m_rows.size());
}

// The row still belongs to the record and must not be used after the record is gone. An index
// outside the list gives nullptr.
const CIeRow* CDchRecord::GetIE(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetIECount()) {
        return nullptr;
    }
    return m_rows[static_cast<std::size_t>(nIndex)].get();
}
