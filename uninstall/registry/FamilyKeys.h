// What the uninstaller reads from the registry (under HKEY_LOCAL_MACHINE), over the value source
// of framework/core: the first driver class instance's description, and the keys of the set
// that the removal deletes. The deleting itself is the dialog's.
#pragma once
#include <vector>

#include "ValueSource.h"

// The driver class key, parent of every adapter's driver instance.
constexpr char kTevClassKey[] = "System\\CurrentControlSet\\Services\\Class\\TEV";

// "DriverDesc" of the first instance below the driver class key (a name of at most 9
// characters), read into 150 bytes; empty when missing. False when the class key does not open
// or its first instance cannot be named or opened: no device of the set is installed.
bool ReadFirstDriverDescription(CValueSource& source, CString& description);

// A key to delete with everything below it: `name` below the key `parent`.
struct RemovalKey {
    CString parent;
    CString name;
};

// The keys of the set, in the order the removal deletes them: the instance keys below each
// device key of "Enum\MF" whose DeviceDesc names the family, the instance keys of Class\Modem and
// of Class\Net whose DriverDesc does, and the whole Class\TEV key when one of its instances does.
// A key that does not open is passed over; names and descriptions are read into 255 bytes.
std::vector<RemovalKey> FamilyKeysToRemove(CValueSource& source);
