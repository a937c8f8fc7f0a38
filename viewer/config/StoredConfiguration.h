// The stored configuration of the adapter's line 0 as the viewer shows it: read over the value
// source in the layout the configuration wizard writes, never written. Every value is read as a
// REG_SZ text of at most 256 bytes, numbers as the decimal number it starts with.
#pragma once
#include "CString.h"
#include "ValueSource.h"

// What is read; texts "Not Configured" and count 0 until a value is read.
struct AdapterConfiguration {
    CString strBoardName;
    CString strDirectoryNumber1 = "Not Configured";
    CString strDirectoryNumber2 = "Not Configured";
    CString strSpid1 = "Not Configured";
    CString strSpid2 = "Not Configured";
    CString strSwitchName = "Not Configured";
    CString strTerminalManagement = "Not Configured";  // never read
    int nLogicalTerminals = 0;
};

// A directory number as the viewer shows it: area code and " - " (when there is one), the
// exchange, " - " and the number.
CString DirectoryNumberDisplay(const CString& strNumber);
// The switch type's name for its code; "Other" for a code that no switch type has.
CString SwitchTypeName(int nSwitchStyle);

// Windows 95/98: line 0 of the first network-class key whose BoardName begins with the first 8
// characters of `strFamilyPrefix`. False when no key matched.
bool ReadConfiguration95(CValueSource& source, const CString& strFamilyPrefix, AdapterConfiguration& config);
// Windows NT: line 0 from the driver service's "Parameters" key of the adapter number's card.
bool ReadConfigurationNT(CValueSource& source, const CString& strAdapterNumber, AdapterConfiguration& config);
// The line values of line 0 from an open key.
void ReadLineValues(CValueSource& source, CValueSource::Key key, AdapterConfiguration& config);
