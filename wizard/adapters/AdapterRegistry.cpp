#include "AdapterRegistry.h"

#include "AfxGlobals.h"
#include "RegistryValueSource.h"
#include "RegistryValues.h"
#include "res/resource.h"

void LinkDriverInstance(const CString& netClassKey, CString& tevNetInstance) {
    CString driverName;
    AfxLoadString(IDS_DEVLOADER, driverName);
    CRegistryValueSource source;
    for (const CString& name : DriverInstancesOf(source, driverName)) {
        HKEY net = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, netClassKey, 0, KEY_ALL_ACCESS, &net) == ERROR_SUCCESS) {
            WriteTextValue(net, "TevNetInstance", name);
            RegCloseKey(net);
            tevNetInstance = name;
        }
    }
}
