/*
 * Fills an AdapterConfiguration from one of two registry layouts. Each platform's reader finds the
 * key that holds the "Line0." values and passes it to ReadLineValues, which takes every value as
 * text, numbers included. A value that cannot be read leaves its field alone, so the structure's
 * defaults show through. TRUE from a reader therefore means that its key was found, not that any
 * value was in it.
 */
#include "AdapterConfiguration.h"

#include <cstdlib>

#include "AfxGlobals.h"
#include "resource.h"

namespace {
const size_t kValueLimit = 256;  // every value is read as text of at most 256 bytes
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

// A REG_SZ value of at most kValueLimit bytes; FALSE, leaving the text as it was, when it is
// absent, of another type or longer.
BOOL ReadText(HKEY hKey, const char* pszName, CString& strValue) {
    char buffer[kValueLimit] = "";
    DWORD nType = 0;
    DWORD nSize = sizeof buffer;
    if (RegQueryValueExA(hKey, pszName, nullptr, &nType, reinterpret_cast<BYTE*>(buffer), &nSize) != ERROR_SUCCESS ||
        nType != REG_SZ)
        return FALSE;
    // Registry text may be stored without a closing zero, so the length comes from strnlen bounded
    // by the stored size. A value that fills all 256 bytes without one keeps its first 255.
    buffer[kValueLimit - 1] = '\0';
    strValue = CString(buffer, static_cast<int>(strnlen(buffer, nSize)));
    return TRUE;
}

BOOL ReadNumber(HKEY hKey, const char* pszName, int& nValue) {
    CString strText;
    if (!ReadText(hKey, pszName, strText)) return FALSE;
    // Text that does not start with a number gives 0.
    nValue = std::atoi(strText);
    return TRUE;
}

void ReadTerminal(HKEY hKey, int nTerminal, CString& strSpid, CString& strNumber) {
    CString strName;
    strName.Format("Line0.LTerm%d.SPID", nTerminal);
    ReadText(hKey, strName, strSpid);
    strName.Format("Line0.LTerm%d.DN", nTerminal);
    // Read into a separate text first, so that an absent number leaves the caller's default
    // instead of being formatted.
    CString strStored;
    if (ReadText(hKey, strName, strStored)) strNumber = DirectoryNumberDisplay(strStored);
}
}  // namespace

// Cuts from the right: the last four digits are the number and the three before them the exchange.
// "5550123" becomes "555 - 0123"; "2025550123" has more than seven digits, so its first three
// lead: "202 - 555 - 0123".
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

void ReadLineValues(HKEY hKey, AdapterConfiguration& config) {
    int nSwitchStyle = 0;
    // An absent value keeps the default name, while a stored code missing from the table, such as
    // 6, shows as "Other".
    if (ReadNumber(hKey, "Line0.SwitchStyle", nSwitchStyle)) config.strSwitchName = SwitchTypeName(nSwitchStyle);
    ReadNumber(hKey, "Line0.LogicalTerminals", config.nLogicalTerminals);
    ReadTerminal(hKey, 0, config.strSpid1, config.strDirectoryNumber1);
    // Depends on the count read just above; the second terminal's values are read for a count of
    // exactly 2.
    if (config.nLogicalTerminals == 2) ReadTerminal(hKey, 1, config.strSpid2, config.strDirectoryNumber2);
}

BOOL ReadConfiguration95(AdapterConfiguration& config) {
    HKEY hNet = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kNetClass, 0, KEY_READ, &hNet) != ERROR_SUCCESS) return FALSE;
    CString strPrefix;
    AfxLoadString(IDS_FAMILY_PREFIX, strPrefix);
    BOOL bMatched = FALSE;
    char name[MAX_PATH];
    for (DWORD i = 0; !bMatched; ++i) {
        // Reset on every pass, because RegEnumKeyExA replaces the buffer size with the length of
        // the name it returned.
        DWORD nName = sizeof name;
        if (RegEnumKeyExA(hNet, i, name, &nName, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY hAdapter = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, CString(kNetClass) + "\\" + name, 0, KEY_READ, &hAdapter) !=
            ERROR_SUCCESS)
            break;
        CString strBoard;
        ReadText(hAdapter, "BoardName", strBoard);
        // Left(8) of a shorter text is the whole text, so the length test keeps an absent
        // BoardName, read as empty, from matching a short prefix.
        if (strBoard.Left(8) == strPrefix.Left(8) && strBoard.GetLength() >= 8) {
            bMatched = TRUE;
            config.strBoardName = strBoard;
            ReadLineValues(hAdapter, config);
        }
        RegCloseKey(hAdapter);
    }
    RegCloseKey(hNet);
    return bMatched;
}

BOOL ReadConfigurationNT(const CString& strAdapterNumber, AdapterConfiguration& config) {
    // The card's VANumber, when stored, is appended to this base name, so "2" selects the service
    // whose name ends in 2. A missing card key or value is no failure: the base name is used
    // alone.
    CString strService = "HalvexCBri";
    HKEY hCard = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\" + strAdapterNumber,
                      0, KEY_READ, &hCard) == ERROR_SUCCESS) {
        CString strNumber;
        if (ReadText(hCard, "VANumber", strNumber)) strService += strNumber;
        RegCloseKey(hCard);
    }
    HKEY hParameters = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\" + strService + "\\Parameters", 0,
                      KEY_READ, &hParameters) != ERROR_SUCCESS)
        return FALSE;
    // The board name is not among the line values, so strBoardName stays as the caller had it.
    ReadLineValues(hParameters, config);
    RegCloseKey(hParameters);
    return TRUE;
}
