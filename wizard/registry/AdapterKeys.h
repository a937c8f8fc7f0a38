// What the adapters read from their registry keys (all under HKEY_LOCAL_MACHINE), every text
// into 128 bytes.
#pragma once
#include <vector>

#include "ValueSource.h"

// An adapter's network class instance key: this followed by the instance name.
constexpr char kNetClassPath[] = "System\\CurrentControlSet\\Services\\Class\\Net\\";
// The driver's class key and the two spellings its instances are addressed by (the registry
// ignores the case).
constexpr char kTevClassPath[] = "System\\CurrentControlSet\\Services\\Class\\Tev";
constexpr char kTevLoadPath[] = "System\\CurrentControlSet\\Services\\Class\\TEV\\";
constexpr char kTevWritePath[] = "System\\CurrentControlSet\\Services\\Class\\Tev\\";

// "BoardName" of the network class instance at `instancePath` (128 bytes; empty when absent).
// False when the key does not open.
bool ReadBoardName(CValueSource& source, const char* instancePath, CString& boardName);

// An installed adapter of the family found at start-up.
struct FamilyAdapter {
    CString boardName;
    CString instanceName;  // the subkey of the network class key
};
// The network class instances whose "BoardName" has `familyPrefix` as its first 8 characters,
// in enumeration order, up to the first instance that cannot be named (in 129 bytes) or opened.
std::vector<FamilyAdapter> FamilyAdapters(CValueSource& source, const char* familyPrefix);

// The PC Card's national switch types stay disabled unless "DisableFG" of the network class key
// `netClassKey` holds a text whose leading number is 0.
bool NationalSwitchTypesDisabled(CValueSource& source, const char* netClassKey);
// The PCI adapter's load: "TevNetInstance" of its network class key, then "FirmwarePath" of the
// driver's instance it names; each replaces its text only when it is read.
void ReadPciAdapterKeys(CValueSource& source, const char* netClassKey, CString& tevNetInstance,
                        CString& firmwareFile);
// The PC Card's load: "PnPID" of its network class key; a key that opens without the value gives
// "Unable to read the Plug and Play ID"; a key that does not open leaves the text.
void ReadPnpId(CValueSource& source, const char* netClassKey, CString& pnpId);
// The driver's class instances whose "DevLoader" is exactly `driverName`, in enumeration order,
// up to the first instance name that cannot be read or opened.
std::vector<CString> DriverInstancesOf(CValueSource& source, const char* driverName);
