// The stored configuration of the adapter's line 0 as the viewer shows it, read from the
// registry (what is read and how: viewer/config).
#pragma once
#include <windows.h>

#include "StoredConfiguration.h"

// Windows 95/98: line 0 of the first network-class key whose BoardName begins with the family
// word. FALSE when no key matched.
BOOL ReadConfiguration95(AdapterConfiguration& config);
// Windows NT: line 0 from the driver service's "Parameters" key of the adapter number's card.
BOOL ReadConfigurationNT(const CString& strAdapterNumber, AdapterConfiguration& config);
// The line values of line 0 from an open key.
void ReadLineValues(HKEY hKey, AdapterConfiguration& config);
