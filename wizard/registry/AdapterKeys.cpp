/*
 * Looks up adapter and driver settings by opening a key under the source's machine root, reading
 * text values from it and closing it again. The two list functions walk the subkeys of a class key
 * by index and open each one to test a single value, keeping what they found when the walk stops
 * early. Keys that open are closed before return, so new exits from a loop should break rather
 * than return.
 */
#include "AdapterKeys.h"

#include "LineConfigValues.h"

namespace {
constexpr std::uint32_t kNameLimit = 128;
// Must equal the length of the prefix callers pass: a shorter prefix matches only a board name
// identical to it, and a longer one matches nothing.
constexpr int kFamilyPrefixLength = 8;
}  // namespace

bool ReadBoardName(CValueSource& source, const char* instancePath, CString& boardName) {
    const CValueSource::Key key = source.Open(source.Machine(), instancePath);
    if (!key) return false;
    ReadLineText(source, key, "BoardName", boardName);
    source.Close(key);
    return true;
}

std::vector<FamilyAdapter> FamilyAdapters(CValueSource& source, const char* familyPrefix) {
    std::vector<FamilyAdapter> adapters;
    CString classPath(kNetClassPath);
    // Drops the trailing backslash, which the constant carries so that instance names can be
    // appended to it.
    classPath = classPath.Left(classPath.GetLength() - 1);
    const CValueSource::Key netClass = source.Open(source.Machine(), classPath);
    if (!netClass) return adapters;
    const CString prefix(familyPrefix);
    for (std::uint32_t index = 0;; ++index) {
        char name[kNameLimit + 1] = "";
        std::uint32_t nameSize = sizeof name;
        if (source.EnumKey(netClass, index, name, nameSize) != CValueSource::Result::Ok) break;
        CString boardName;
        // An instance that does not open ends the walk instead of being skipped, so later adapters
        // are not listed.
        if (!ReadBoardName(source, CString(kNetClassPath) + name, boardName)) break;
        if (boardName.Left(kFamilyPrefixLength) == prefix) adapters.push_back({boardName, name});
    }
    source.Close(netClass);
    return adapters;
}

bool NationalSwitchTypesDisabled(CValueSource& source, const char* netClassKey) {
    // Stays true if the key does not open, the value is not read or the text is empty; "0" clears
    // it, "1" does not.
    bool disabled = true;
    if (const CValueSource::Key net = source.Open(source.Machine(), netClassKey)) {
        CString disable;
        if (ReadLineText(source, net, "DisableFG", disable) && !disable.IsEmpty() &&
            LeadingNumber(disable) == 0)
            disabled = false;
        source.Close(net);
    }
    return disabled;
}

void ReadPciAdapterKeys(CValueSource& source, const char* netClassKey, CString& tevNetInstance,
                        CString& firmwareFile) {
    if (const CValueSource::Key net = source.Open(source.Machine(), netClassKey)) {
        ReadLineText(source, net, "TevNetInstance", tevNetInstance);
        source.Close(net);
    }
    // Runs even when the first key did not open, then using the instance name the caller passed
    // in. With "0001" the path ends in "TEV\0001".
    if (const CValueSource::Key tev = source.Open(source.Machine(), CString(kTevLoadPath) + tevNetInstance)) {
        ReadLineText(source, tev, "FirmwarePath", firmwareFile);
        source.Close(tev);
    }
}

void ReadPnpId(CValueSource& source, const char* netClassKey, CString& pnpId) {
    if (const CValueSource::Key net = source.Open(source.Machine(), netClassKey)) {
        if (!ReadLineText(source, net, "PnPID", pnpId)) pnpId = "Unable to read the Plug and Play ID";
        source.Close(net);
    }
}

std::vector<CString> DriverInstancesOf(CValueSource& source, const char* driverName) {
    std::vector<CString> instances;
    const CValueSource::Key classKey = source.Open(source.Machine(), kTevClassPath);
    if (!classKey) return instances;
    for (std::uint32_t index = 0;; ++index) {
        char name[kNameLimit] = "";
        std::uint32_t length = sizeof name;
        if (source.EnumKey(classKey, index, name, length) != CValueSource::Result::Ok) break;
        const CValueSource::Key instance =
            source.Open(source.Machine(), CString(kTevClassPath) + "\\" + name);
        if (!instance) break;
        // Declared inside the loop so that one instance's loader cannot be compared again for the
        // next.
        CString loader;
        ReadLineText(source, instance, "DevLoader", loader);
        source.Close(instance);
        if (loader == driverName) instances.emplace_back(name);  // the name is compared as written
    }
    source.Close(classKey);
    return instances;
}
