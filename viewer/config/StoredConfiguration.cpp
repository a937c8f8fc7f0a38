/*
 * Reads the stored line settings into an AdapterConfiguration through a CValueSource. The two
 * entry points differ in how they find the key: the Windows 95 one searches the network class by
 * board name, the NT one builds a service name from the card's number. Both then hand the open key
 * to ReadLineValues and close it themselves. A value that can't be read leaves its field as the
 * caller set it, which is how the defaults survive.
 */
#include "StoredConfiguration.h"

namespace {
const std::uint32_t kValueLimit = 256;  // every value is read as text of at most 256 bytes
const std::uint32_t kNameLimit = 260;   // a subkey name, MAX_PATH
const char kNetClass[] = "System\\CurrentControlSet\\Services\\Class\\Net";

// The switch types' codes and names.
struct SwitchName {
    int nCode;
    const char* pszName;
};
const SwitchName kSwitchNames[] = {
    {2, "Euro ISDN (ETSI)"},       {3, "French National"},  {4, "German National"},
    {5, "National ISDN-1 (NI-1)"}, {7, "AT&T 5ESS Custom"}, {8, "Northern Telecom (Nortel) DMS 100 Custom"},
};

// A REG_SZ value of at most kValueLimit bytes; false, leaving the text as it was, when it is
// absent, of another type or longer.
bool ReadTextOf(CValueSource& source, CValueSource::Key key, const char* pszName, CString& strValue) {
    return ReadText(source, key, pszName, kValueLimit, TextRule::TextOnly, strValue);
}

// Leaves nValue alone when the text can't be read, so a missing count stays at the caller's value.
bool ReadNumber(CValueSource& source, CValueSource::Key key, const char* pszName, int& nValue) {
    CString strText;
    if (!ReadTextOf(source, key, pszName, strText)) return false;
    nValue = LeadingNumber(strText);
    return true;
}

void ReadTerminal(CValueSource& source, CValueSource::Key key, int nTerminal, CString& strSpid,
                  CString& strNumber) {
    CString strName;
    strName.Format("Line0.LTerm%d.SPID", nTerminal);
    ReadTextOf(source, key, strName, strSpid);
    strName.Format("Line0.LTerm%d.DN", nTerminal);
    // The stored digits go through a text of their own because they are reformatted: strNumber
    // changes only when there was something to read.
    CString strStored;
    if (ReadTextOf(source, key, strName, strStored)) strNumber = DirectoryNumberDisplay(strStored);
}
}  // namespace

// Splits from the right: "5551234567" gives number "4567", exchange "123" out of the last seven,
// and area "555". With seven digits, "5559876", there is no area and the result is "555 - 9876".
CString DirectoryNumberDisplay(const CString& d) {
    const int n = d.GetLength();
    const CString strNumber = n > 4 ? d.Right(4) : d;
    const CString strExchange = (n > 7 ? d.Right(7) : d).Left(3);
    const CString strArea = n > 7 ? d.Left(3) : CString();
    CString strText;
    if (!strArea.IsEmpty()) strText = strArea + " - ";
    return strText + strExchange + " - " + strNumber;
}

CString SwitchTypeName(int nSwitchStyle) {
    for (const SwitchName& s : kSwitchNames)
        if (s.nCode == nSwitchStyle) return s.pszName;
    return "Other";
}

void ReadLineValues(CValueSource& source, CValueSource::Key key, AdapterConfiguration& config) {
    int nSwitchStyle = 0;
    if (ReadNumber(source, key, "Line0.SwitchStyle", nSwitchStyle))
        config.strSwitchName = SwitchTypeName(nSwitchStyle);
    ReadNumber(source, key, "Line0.LogicalTerminals", config.nLogicalTerminals);
    ReadTerminal(source, key, 0, config.strSpid1, config.strDirectoryNumber1);
    // The count must be read before this test. With any count but 2, the second terminal's fields
    // keep their defaults even if its values are stored.
    if (config.nLogicalTerminals == 2)
        ReadTerminal(source, key, 1, config.strSpid2, config.strDirectoryNumber2);
}

bool ReadConfiguration95(CValueSource& source, const CString& strFamilyPrefix, AdapterConfiguration& config) {
    const CValueSource::Key net = source.Open(source.Machine(), kNetClass);
    if (!net) return false;
    bool bMatched = false;
    char name[kNameLimit];
    for (std::uint32_t i = 0; !bMatched; ++i) {
        // EnumKey takes the size by reference, so it is set to the full buffer again on each pass.
        std::uint32_t nName = sizeof name;
        if (source.EnumKey(net, i, name, nName) != CValueSource::Result::Ok) break;
        const CValueSource::Key adapter = source.Open(source.Machine(), CString(kNetClass) + "\\" + name);
        if (!adapter) break;
        // Fresh for each key, so a key without a BoardName is compared as empty and not under the
        // previous key's name.
        CString strBoard;
        ReadTextOf(source, adapter, "BoardName", strBoard);
        // The comparison is case-sensitive, and the length test rejects names shorter than 8
        // characters even if they equal a short prefix.
        if (strBoard.Left(8) == strFamilyPrefix.Left(8) && strBoard.GetLength() >= 8) {
            bMatched = true;
            config.strBoardName = strBoard;
            ReadLineValues(source, adapter, config);
        }
        source.Close(adapter);
    }
    source.Close(net);
    return bMatched;
}

bool ReadConfigurationNT(CValueSource& source, const CString& strAdapterNumber,
                         AdapterConfiguration& config) {
    // The card's VANumber is appended as text: "1" gives "HalvexCBri1". Without the card key or
    // the value, the bare name is used.
    CString strService = "HalvexCBri";
    if (const CValueSource::Key card =
            source.Open(source.Machine(), "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\" +
                                              strAdapterNumber)) {
        CString strNumber;
        if (ReadTextOf(source, card, "VANumber", strNumber)) strService += strNumber;
        source.Close(card);
    }
    const CValueSource::Key parameters =
        source.Open(source.Machine(), "System\\CurrentControlSet\\Services\\" + strService + "\\Parameters");
    // Nothing is open here any more, and config is still untouched.
    if (!parameters) return false;
    ReadLineValues(source, parameters, config);
    source.Close(parameters);
    return true;
}
