/*
 * Gives the names and decoded values of Q.931 information elements. An identifier octet with its
 * top bit set is a single-octet element, whose value sits in the identifier itself; the others are
 * looked up in kVariableElements, which pairs each name with an optional decoder function. A
 * decoder receives the contents from octet 3 on, checks their length before each read and returns
 * an empty text when the octet it needs is missing. Codes that a table lacks are mostly shown as
 * "UNDEFINED" with their number. Texts that recur often are built once and shared.
 */
#include "Q931Elements.h"

#include "CodeText.h"
#include "NumberText.h"
#include "SharedCodeTexts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

using Contents = std::span<const std::uint8_t>;

// "UNDEFINED [%02X]" of a code that its table lacks.
CString Undefined(int nCode) {
    char sz[40] = "UNDEFINED [";
    // The initialiser fills the rest of the array with zeros, so strlen finds the end of the
    // prefix. Code 5 gives "UNDEFINED [05]".
    char* p = PutHex(sz + std::strlen(sz), static_cast<unsigned>(nCode), 2);
    *p++ = ']';
    return CString(sz, static_cast<int>(p - sz));
}

CString TextOrUndefined(const SharedCodeTexts& texts, int nCode) {
    const CString* pText = texts.Find(nCode);
    return pText != nullptr ? *pText : Undefined(nCode);
}

// Up to nCount octets of the contents from nFirst as characters, at most the value width, ending
// early at a zero octet.
CString Characters(Contents c, std::size_t nFirst, std::size_t nCount) {
    // This check must come first: the subtraction below would wrap around, and the start position
    // could not be dereferenced, if nFirst were at or past the end.
    if (nFirst >= c.size()) {
        return CString();
    }
    // Limiting the count to what remains after nFirst lets callers pass the full size of the
    // contents even when they skip leading octets.
    nCount = std::min({nCount, c.size() - nFirst, static_cast<std::size_t>(kElementValueWidth)});
    const auto first = c.begin() + static_cast<std::ptrdiff_t>(nFirst);
    const auto end = std::find(first, first + static_cast<std::ptrdiff_t>(nCount), 0);
    return CString(reinterpret_cast<const char*>(&*first), static_cast<int>(end - first));
}

// ---- single-octet elements

const CodeRangeEntry kSingleOctetNames[] = {
    {0x80, 0x8F, "RESERVED"},        {0x90, 0x9F, "SHIFT"},          {0xA0, 0xA0, "MORE DATA"},
    {0xA1, 0xAF, "SENDING COMPLET"}, {0xB0, 0xBF, "CONGESTION LVL"}, {0xC0, 0xCF, "RESERVED"},
    {0xD0, 0xDF, "REPEAT INDICATO"}, {0xE0, 0xFF, "RESERVED"},
};

const CodeTextEntry kCongestionLevels[] = {
    {0x0, "RECEIVER READY"},
    {0xF, "RECEIVER NOT READY"},
};
const SharedCodeTexts kCongestionLevelsTexts(kCongestionLevels);

// The upper four bits of the identifier; the lower four carry the level itself.
constexpr int kCongestionLevel = 0xB0;

// ---- bearer capability

const CodeTextEntry kCapabilities[] = {
    {0x00, "SPEECH"},       {0x08, "UNRESTRICTED DIGITAL"},    {0x09, "RESTRICTED DIGITAL"},
    {0x10, "3.1KHZ AUDIO"}, {0x11, "UNRESTR DIGITAL W/TONES"}, {0x18, "VIDEO"},
};
const SharedCodeTexts kCapabilitiesTexts(kCapabilities);

// Capabilities whose transfer rate is shown.
const int kCapabilitiesWithRate[] = {0x08, 0x09, 0x11, 0x18};

// Keyed by the octet without its extension bit. The texts begin with a blank because they are
// appended directly to the capability.
const CodeTextEntry kTransferRates[] = {
    {0x10, " 64K"},   {0x11, " 2x64K"},     {0x13, " 384K"},   {0x15, " 1536K"},
    {0x17, " 1920K"}, {0x18, " MULTIRATE"}, {0x40, " PACKET"},
};

// Capability and layer 1 protocol octet (octet 5) pairs that carry a user rate in octet 5a.
struct RateAdaption {
    int nCapability;
    int nProtocol;
};
// The protocol is compared as a whole octet, extension bit included. These values have that bit
// clear, which means that octet 5a follows; 0xA1 therefore does not match 0x21.
const RateAdaption kRateAdaptions[] = {
    {0x08, 0x21},
    {0x08, 0x28},
    {0x10, 0x22},
};

const CodeTextEntry kUserRates[] = {
    {0, " I.460 RA"},        {1, " 0.6K RA"},      {2, " 1.2K RA"},      {3, " 2.4K RA"},
    {4, " 3.6K RA"},         {5, " 4.8K RA"},      {6, " 7.2K RA"},      {7, " 8K RA"},
    {8, " 9.6K RA"},         {9, " 14.4K RA"},     {10, " 16K RA"},      {11, " 19.2K RA"},
    {12, " 32K RA"},         {13, " RESERVED RA"}, {14, " 48K RA"},      {15, " 56K RA"},
    {16, " RESERVED RA"},    {17, " RESERVED RA"}, {18, " RESERVED RA"}, {19, " RESERVED RA"},
    {20, " RESERVED RA"},    {21, " 0.1345K RA"},  {22, " 0.100K RA"},   {23, " 0.075K/1.2K RA"},
    {24, " 1.2K/0.075K RA"}, {25, " 0.05K RA"},    {26, " 0.075K RA"},   {27, " 0.110K RA"},
    {28, " 0.150K RA"},      {29, " 0.200K RA"},   {30, " 0.300K RA"},   {31, " 12K RA"},
};

// Builds the capability text plus at most one rate. The octets 88 90 give "UNRESTRICTED DIGITAL
// 64K"; 88 90 21 8F give "UNRESTRICTED DIGITAL 56K RA", because the user rate replaces the
// transfer rate.
CString BearerCapability(Contents c) {
    if (c.empty()) {
        return CString();
    }
    CString str;
    const int nCodingStandard = (c[0] >> 5) & 0x03;
    // The capability table holds only for coding standard 0, so any other standard is reported by
    // number and nothing further is decoded.
    if (nCodingStandard != 0) {
        str.Format("Unknown coding standard [%d]", nCodingStandard);
        return str;
    }
    const int nCapability = c[0] & 0x1F;
    str = TextOrUndefined(kCapabilitiesTexts, nCapability);
    const char* pszRate = nullptr;
    if (c.size() > 1 &&
        std::ranges::find(kCapabilitiesWithRate, nCapability) != std::end(kCapabilitiesWithRate)) {
        // A rate that the table lacks leaves the pointer null, and the capability is then shown
        // alone.
        pszRate = CodeText(kTransferRates, c[1] & 0x7F);
    }
    // Separate from the check above because a capability without a shown transfer rate can still
    // carry a user rate: 0x10 with protocol 0x22 is such a pair.
    if (c.size() > 3) {
        const bool bAdapted = std::any_of(
            std::begin(kRateAdaptions), std::end(kRateAdaptions),
            [&](const RateAdaption& a) { return a.nCapability == nCapability && a.nProtocol == c[2]; });
        if (bAdapted) {
            pszRate = CodeText(kUserRates, c[3] & 0x1F);
        }
    }
    if (pszRate != nullptr) {
        str += pszRate;
    }
    return str;
}

// ---- cause

const CodeTextEntry kCauses[] = {
    {1, "UNALLOCATED NUMBER"},
    {2, "NO ROUTE TO NETWORK"},
    {3, "NO ROUTE TO DESTINATION"},
    {6, "CHANNEL UNACCEPTABLE"},
    {7, "CALL AWARDED"},
    {16, "NORMAL CALL CLEARING"},
    {17, "USER BUSY"},
    {18, "NO USER RESPONDING"},
    {19, "NO ANSWER FROM USER"},
    {21, "CALL REJECTED"},
    {22, "NUMBER CHANGED"},
    {26, "NON-SELECT USER CLR"},
    {27, "DESTINATION OUT OF ORDER"},
    {28, "INVALID NUMBER FORMAT"},
    {29, "FACILITY REJECTED"},
    {30, "RESPONSE TO STATUS ENQUIRY"},
    {31, "NORMAL UNSPECIFIED"},
    {34, "NO CIRCUIT/CHANNEL AVAILABLE"},
    {38, "NETWORK OUT OF ORDER"},
    {41, "TEMPORARY FAILURE"},
    {42, "SWITCH CONGESTION"},
    {43, "ACCESS INFO DISCARD"},
    {44, "REQ CIRCUIT/CHANNEL UNAVAIL"},
    {47, "RESOURCES UNAVAIL"},
    {49, "QUALITY OF SERVICE UNAVAIL"},
    {50, "REQ FACILITY NOT SUBSCRIBED"},
    {54, "INCOMING CALL BARRED"},
    {57, "BEARER CAP NOT AUTHORIZED"},
    {58, "BEARER CAP UNAVAILABLE"},
    {63, "SERVICE/OPTION UNAVAILABLE"},
    {65, "BEARER CAP UNIMPLEMENTED"},
    {66, "CHANNEL TYPE UNIMPLEMENTED"},
    {69, "REQ FACILITY UNIMPLEMENTED"},
    {70, "ONLY RESTRICT AVAILABLE"},
    {79, "SERVICE/OPTION UNIMPLEMENTED"},
    {81, "INVALID CALL REF VALUE"},
    {83, "SUSPEND CALL, NO ID"},
    {84, "CALL ID IN USE"},
    {85, "NO CALL SUSPENDED"},
    {88, "INCOMPATIBLE DESTINATION"},
    {91, "INVALID TRANSIT NET"},
    {95, "INVALID MESSAGE"},
    {96, "MANDITORY IE MISSING"},
    {97, "MESSAGE TYPE UNIMPLEMENTED"},
    {98, "MESS INCOMP/T_ UNIMPLEMENTED"},
    {99, "INFO ELEMENT UNIMPLEMENTED"},
    {100, "INVALID IE CONTENT"},
    {101, "MESSAGE INCOMPATIBLE"},
    {102, "RECOVERY ON TIMER EXPIRY"},
    {111, "PROTOCOL ERROR"},
    {127, "INTERNETWORKING"},
};

// The octets 80 90 give 0x90 & 0x7F = 16, hence "(16) NORMAL CALL CLEARING". With octet 3
// continued, as in 00 80 90, the value is taken from index 2 instead.
CString Cause(Contents c) {
    // The cause value follows octet 3, or octet 3a when octet 3 has no extension bit.
    const std::size_t nValueAt = (!c.empty() && (c[0] & 0x80) != 0) ? 1 : 2;
    // Also catches empty contents, for which the index was set to 2.
    if (c.size() <= nValueAt) {
        return CString();
    }
    // "(%d) %s" of each cause value and its text, built once.
    static const std::array<CString, 128> kCauseTexts = [] {
        std::array<CString, 128> texts;
        for (int nCause = 0; nCause < 128; ++nCause) {
            const char* pszText = CodeText(kCauses, nCause);
            CString str;
            str.Format("(%d) %s", nCause, pszText != nullptr ? pszText : "UNDEFINED");
            texts[static_cast<std::size_t>(nCause)] = str;
        }
        return texts;
    }();
    // The mask drops the extension bit and keeps the index within the 128 texts. A value without
    // an entry, such as 4, shows "(4) UNDEFINED".
    return kCauseTexts[c[nValueAt] & 0x7F];
}

// ---- call state

const CodeTextEntry kCallStates[] = {
    {0, "NULL"},
    {1, "CALL INITIATED"},
    {2, "OVERLAP SENDING"},
    {3, "OUTGOING CALL PROCEEDING"},
    {4, "CALL DELIVERED"},
    {6, "CALL PRESENT"},
    {7, "CALL RECEIVED"},
    {8, "CONNECT REQUEST"},
    {9, "INCOMING CALL PROCEEDING"},
    {10, "ACTIVE"},
    {11, "DISCONNECT REQUEST"},
    {12, "DISCONNECT INDICATION"},
    {15, "SUSPEND REQUEST"},
    {17, "RESUME REQUEST"},
    {19, "RELEASE REQUEST"},
    {22, "CALL ABORT"},
    {25, "OVERLAP RECEIVING"},
};
const SharedCodeTexts kCallStatesTexts(kCallStates);

CString CallState(Contents c) {
    // The upper two bits hold the coding standard and are ignored; 0x0A gives "ACTIVE".
    return c.empty() ? CString() : TextOrUndefined(kCallStatesTexts, c[0] & 0x3F);
}

// ---- channel identification

const CodeTextEntry kBasicChannels[] = {
    {0, ", NO B CHANNEL"},
    {1, ", B1"},
    {2, ", B2"},
    {3, ", ANY"},
};

// The texts end in a hyphen because the channel numbers are appended directly, as in "B-10".
const CodeTextEntry kChannelTypes[] = {
    {3, ", B-"},
    {6, ", H0-"},
    {8, ", H11-"},
    {9, ", H12-"},
};

// Channel numbers are listed while the text has room; "..." stands for those left out.
constexpr int kChannelListRoom = 40;
// More room than for a list entry, since the last number is at most 127 and has no comma after it:
// 43 characters plus three digits make 46.
constexpr int kLastChannelRoom = 43;

// Tests the D channel bit first, then the interface type. Basic interface values come straight
// from the shared texts; for other interfaces the channel type and numbers are read from the
// following octets. The octets E9 81 83 8A give "EXCLUSIVE, B-10": 81 is the interface identifier,
// 83 the channel type and 8A the last channel number.
CString ChannelIdentification(Contents c) {
    if (c.empty()) {
        return CString();
    }
    const std::uint8_t octet3 = c[0];
    // The basic interface's values, which nearly every element has, are built once and shared:
    // exclusive or preferred, then the D channel or one of the four basic channel choices.
    static const std::array<CString, 10> kBasicValues = [] {
        std::array<CString, 10> texts;
        // Slots 0 to 4 are the preferred texts and 5 to 9 the exclusive ones; each group starts
        // with the D channel, followed by the four choices in the order of their codes.
        for (std::size_t n = 0; n < 2; ++n) {
            const CString strChoice = n == 0 ? "PREFERRED" : "EXCLUSIVE";
            texts[n * 5] = strChoice + ", D CHANNEL";
            for (int b = 0; b < 4; ++b) {
                texts[n * 5 + 1 + static_cast<std::size_t>(b)] = strChoice + CodeText(kBasicChannels, b);
            }
        }
        return texts;
    }();
    // Start of the group in kBasicValues. Octet 0x89 has the exclusive bit and channel code 1, so
    // it reads slot 5 + 1 + 1 = 7, "EXCLUSIVE, B1".
    const std::size_t nChoice = (octet3 & 0x08) != 0 ? 5 : 0;
    if ((octet3 & 0x04) != 0) {
        return kBasicValues[nChoice];
    }
    if ((octet3 & 0x20) == 0) {
        return kBasicValues[nChoice + 1 + (octet3 & 0x03)];
    }
    CString str = (octet3 & 0x08) != 0 ? "EXCLUSIVE" : "PREFERRED";
    // Other interfaces: octet 3.2 follows the interface identifier, if there is one.
    std::size_t i = 1;
    if ((octet3 & 0x40) != 0) {
        // Identifier octets continue until one has its extension bit set; the increment after the
        // loop steps over that last octet. If the element ends first, the index lands past the end
        // and the size check below returns the text so far.
        while (i < c.size() && (c[i] & 0x80) == 0) {
            ++i;
        }
        ++i;
    }
    if (i >= c.size()) {
        return str;
    }
    const std::uint8_t octet32 = c[i];
    // The channel types below apply only to coding standard 0.
    if (((octet32 >> 5) & 0x03) != 0) {
        return str + ", (not CCITT)";
    }
    const char* pszType = CodeText(kChannelTypes, octet32 & 0x0F);
    if (pszType == nullptr) {
        return str;
    }
    str += pszType;
    // With this bit clear the channels are given as numbers. With it set they are given as a slot
    // map, and the text stops after the channel type.
    if ((octet32 & 0x10) == 0) {
        char sz[24];
        // Takes the numbers that have others after them. An entry starts at 40 characters at most
        // and adds up to five, as in "127, ", so the text leaves the loop with no more than 45.
        for (++i; i < c.size() && (c[i] & 0x80) == 0 && str.GetLength() <= kChannelListRoom; ++i) {
            char* p = PutDecimal(sz, c[i], 1);  // "%d, "
            *p++ = ',';
            *p++ = ' ';
            str += CString(sz, static_cast<int>(p - sz));
        }
        // The extension bit marks the last number. A9 83 01 85 gives "EXCLUSIVE, B-1, 5". The dots
        // appear when the room ran out before that number or when the element ends without one.
        if (i < c.size() && (c[i] & 0x80) != 0 && str.GetLength() <= kLastChannelRoom) {
            str += CString(sz, static_cast<int>(PutDecimal(sz, c[i] & 0x7F, 1) - sz));
        } else {
            str += "...";
        }
    }
    // The dots can bring the text to 48 characters, so the value width is enforced here.
    return str.Left(kElementValueWidth);
}

// ---- progress, notification, signal, redirection

const CodeTextEntry kProgressDescriptions[] = {
    {1, "NOT END-TO-END ISDN"},   {2, "DESTINATION NON-ISDN"},           {3, "ORIGINATION NON-ISDN"},
    {4, "CALL RETURNED TO ISDN"}, {5, "INTERNETWORKING SERVICE CHARGE"}, {8, "INFO/PATTERN NOW AVAILABLE"},
};
const SharedCodeTexts kProgressDescriptionsTexts(kProgressDescriptions);

CString Progress(Contents c) {
    // The description is in the second octet; the first one, with the location, is not shown. 82
    // 88 gives "INFO/PATTERN NOW AVAILABLE".
    return c.size() < 2 ? CString() : TextOrUndefined(kProgressDescriptionsTexts, c[1] & 0x7F);
}

const CodeTextEntry kNotifications[] = {
    {0, "USER SUSPENDED"},
    {1, "USER RESUMED"},
    {2, "BEARER SERVICE CHANGE"},
};
const SharedCodeTexts kNotificationsTexts(kNotifications);

CString Notification(Contents c) {
    return c.empty() ? CString() : TextOrUndefined(kNotificationsTexts, c[0] & 0x7F);
}

const CodeTextEntry kSignals[] = {
    {0, "DIAL TONE ON"},
    {1, "RING BACK TONE ON"},
    {2, "INTERCEPT TONE ON"},
    {3, "NETWORK CONGESTION TONE ON"},
    {4, "BUSY TONE ON"},
    {5, "CONFIRM TONE ON"},
    {6, "ANSWER TONE ON"},
    {7, "CALL WAITING TONE"},
    {8, "OFF HOOK WARNING TONE"},
    {9, "PREEMPTION TONE ON"},
    {63, "TONES OFF"},
    {64, "ALERTING ON PATTERN 0"},
    {65, "ALERTING ON PATTERN 1"},
    {66, "ALERTING ON PATTERN 2"},
    {67, "ALERTING ON PATTERN 3"},
    {68, "ALERTING ON PATTERN 4"},
    {69, "ALERTING ON PATTERN 5"},
    {70, "ALERTING ON PATTERN 6"},
    {71, "ALERTING ON PATTERN 7"},
    {79, "ALERTING OFF"},
};
const SharedCodeTexts kSignalsTexts(kSignals);

CString Signal(Contents c) {
    // Unlike its neighbours this uses the whole octet, since a signal value has no extension bit:
    // 0x4F is 79, "ALERTING OFF".
    return c.empty() ? CString() : TextOrUndefined(kSignalsTexts, c[0]);
}

const CodeTextEntry kRedirectionReasons[] = {
    {0, "UNKNOWN"},         {1, "BUSY"},        {2, "NO REPLY"}, {4, "DEFLECTION"}, {9, "OUT OF ORDER"},
    {10, "CALL FORWARDED"}, {15, "REDIRECTED"},
};
const SharedCodeTexts kRedirectionReasonsTexts(kRedirectionReasons);

CString RedirectingReason(Contents c) {
    // The reason is in octet 3b; without octets 3a and 3b it is not known.
    for (std::size_t i = 0; i < 2; ++i) {
        // An element that breaks off while its octets still announce a continuation gives an empty
        // text, as opposed to "UNKNOWN" for a group that ends properly before the reason.
        if (i >= c.size()) {
            return CString();
        }
        if ((c[i] & 0x80) != 0) {
            return "UNKNOWN";
        }
    }
    // Reached only when octets 3 and 3a both have the extension bit clear. 21 01 82 gives reason
    // 2, "NO REPLY".
    return c.size() < 3 ? CString() : TextOrUndefined(kRedirectionReasonsTexts, c[2] & 0x0F);
}

// ---- texts, numbers and date

CString CharacterText(Contents c) {
    return Characters(c, 0, c.size());
}

CString CallingNumber(Contents c) {
    if (c.empty()) {
        return CString();
    }
    // Octet 3a (screening and presentation) is present when octet 3 has no extension bit.
    const std::size_t nFirst = (c[0] & 0x80) != 0 ? 1 : 2;
    // The digits start behind the header octets: 21 83 35 35 and A1 35 35 both give "55".
    return Characters(c, nFirst, c.size());
}

CString NumberFromOctet4(Contents c) {
    // Just one header octet is skipped here, whatever its extension bit says.
    return Characters(c, 1, c.size());
}

// Year, month, day, hour, minute, second: as many of them as the element holds.
CString DateTime(Contents c) {
    constexpr std::size_t kFields = 6;
    if (c.empty()) {
        return CString();
    }
    // "  %.2d:%.2d:..." of the fields.
    char sz[2 + kFields * 4];
    // A field is one octet, at most three digits, so two blanks, 18 digits and five colons take 25
    // of the 26 characters.
    char* p = sz;
    *p++ = ' ';
    *p++ = ' ';
    // Octets beyond the sixth are ignored. The contents 99, 3, 7 give "  99:03:07".
    for (std::size_t i = 0; i < std::min(c.size(), kFields); ++i) {
        if (i != 0) {
            *p++ = ':';
        }
        p = PutDecimal(p, c[i], 2);
    }
    return CString(sz, static_cast<int>(p - sz));
}

// ---- the variable-length elements

struct VariableElement {
    int nId;
    const char* pszName;
    CString (*pfnValue)(Contents);  // null when the element has no decoded value
};

// Searched from the front by identifier, so the order does not matter to the lookup. To decode a
// further element, put a function with the Contents signature in place of its null.
const VariableElement kVariableElements[] = {
    {0x00, "SEGMENTED MESSA", nullptr},
    {0x04, "BEARER CAPABIL", BearerCapability},
    {0x08, "CAUSE", Cause},
    {0x10, "CALL IDENTITY", nullptr},
    {0x14, "CALL STATE", CallState},
    {0x18, "CHANNEL ID", ChannelIdentification},
    {0x1E, "PROGRESS INDICA", Progress},
    {0x20, "NETWORK SPECIFIC", nullptr},
    {0x27, "NOTIFICATION IN", Notification},
    {0x28, "DISPLAY", CharacterText},
    {0x29, "DATE/TIME", DateTime},
    {0x2C, "KEYPAD FACILITY", CharacterText},
    {0x34, "SIGNAL", Signal},
    {0x40, "INFORMATION RAT", nullptr},
    {0x42, "END-END DELAY", nullptr},
    {0x43, "DELAY SEL/IND", nullptr},
    {0x44, "BINARY PARAMETE", nullptr},
    {0x45, "WINDOW SIZE", nullptr},
    {0x46, "PACKET SIZE", nullptr},
    {0x47, "CLOSED USER GRO", nullptr},
    {0x4A, "REVERSE CHARGE", nullptr},
    {0x6C, "CALLING NUMBER", CallingNumber},
    {0x6D, "CALLING SUBADDR", NumberFromOctet4},
    {0x70, "CALLED NUMBER", NumberFromOctet4},
    {0x71, "CALLED SUBADDR", NumberFromOctet4},
    {0x74, "REDIRECTING NUM", RedirectingReason},
    {0x78, "TRANSIT NET SEL", nullptr},
    {0x79, "RESTART INDICAT", nullptr},
    {0x7C, "LOW LAYER COMP", nullptr},
    {0x7D, "HIGH LAYER COMP", nullptr},
    {0x7E, "USER-USER", nullptr},
    {0x7F, "ESCAPE EXTENTIO", nullptr},
};

// The result points into the static table and stays valid; it is null for an identifier that the
// table lacks, which both callers check.
const VariableElement* FindVariableElement(int nId) {
    const auto it = std::find_if(std::begin(kVariableElements), std::end(kVariableElements),
                                 [nId](const VariableElement& e) { return e.nId == nId; });
    return it != std::end(kVariableElements) ? &*it : nullptr;
}

}  // namespace

const char* SingleOctetElementName(int nId) {
    // The ranges cover 0x80 to 0xFF without a gap, so every identifier with the top bit set has a
    // name. ElementNameField relies on this when it makes a CString of the result.
    return CodeRangeText(kSingleOctetNames, nId);
}

CString SingleOctetElementValue(int nId) {
    // Only congestion levels carry a value worth a text: 0xB0 gives "RECEIVER READY", 0xBF
    // "RECEIVER NOT READY" and 0xB5 "UNDEFINED [05]".
    if ((nId & 0xF0) != kCongestionLevel) {
        return CString();
    }
    return TextOrUndefined(kCongestionLevelsTexts, nId & 0x0F);
}

CString VariableElementName(int nId) {
    const VariableElement* pElement = FindVariableElement(nId);
    return pElement != nullptr ? CString(pElement->pszName) : Undefined(nId);
}

CString ElementNameField(int nId) {
    // "%-15s" of the name of every identifier octet, built once.
    static const std::array<CString, 256> kNameFields = [] {
        std::array<CString, 256> fields;
        for (int n = 0; n < 256; ++n) {
            // The top bit decides which of the two name tables applies, so all 256 identifiers get
            // a field.
            const CString strName = (n & 0x80) != 0 ? CString(SingleOctetElementName(n)) : VariableElementName(n);
            fields[static_cast<std::size_t>(n)].Format("%-15s", static_cast<const char*>(strName));
        }
        return fields;
    }();
    // The mask keeps the index inside the table for any int.
    return kNameFields[static_cast<std::size_t>(nId & 0xFF)];
}

CString VariableElementValue(int nId, std::span<const std::uint8_t> contents) {
    const VariableElement* pElement = FindVariableElement(nId);
    // Two cases end here with an empty value: an identifier not in the table and a listed element
    // without a decoder.
    if (pElement == nullptr || pElement->pfnValue == nullptr) {
        return CString();
    }
    // Cuts every decoder's text to the value width, so a new decoder need not limit its own
    // result.
    return pElement->pfnValue(contents).Left(kElementValueWidth);
}
