#include "AdapterConfiguration.h"

#include "AfxGlobals.h"
#include "RegistryValueSource.h"
#include "resource.h"

BOOL ReadConfiguration95(AdapterConfiguration& config) {
    CString strPrefix;
    AfxLoadString(IDS_FAMILY_PREFIX, strPrefix);
    CRegistryValueSource source;
    return ReadConfiguration95(source, strPrefix, config) ? TRUE : FALSE;
}

BOOL ReadConfigurationNT(const CString& strAdapterNumber, AdapterConfiguration& config) {
    CRegistryValueSource source;
    return ReadConfigurationNT(source, strAdapterNumber, config) ? TRUE : FALSE;
}

void ReadLineValues(HKEY hKey, AdapterConfiguration& config) {
    CRegistryValueSource source;
    ReadLineValues(source, CRegistryValueSource::FromHandle(hKey), config);
}
