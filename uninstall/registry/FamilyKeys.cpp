#include "FamilyKeys.h"

namespace {
const char kClassKey[] = "System\\CurrentControlSet\\Services\\Class";
const char kFamilyWord[] = "Corvanta";
const std::uint32_t kInstanceNameLimit = 10;
const std::uint32_t kDescriptionLimit = 150;
const std::uint32_t kRegistryTextLimit = 255;

// The registry stages of the removal, under HKEY_LOCAL_MACHINE.
enum class StageScope {
    DeviceInstances,  // instance keys below each device key; each match is deleted
    Instances,        // instance keys; each match is deleted
    WholeTevKey,      // the "TEV" subkey goes whole at its first matching instance
};
struct RegistryStage {
    const char* key;
    const char* valueName;
    StageScope scope;
};
const RegistryStage kRegistryStages[] = {
    {"Enum\\MF", "DeviceDesc", StageScope::DeviceInstances},
    {"System\\CurrentControlSet\\Services\\Class\\Modem", "DriverDesc", StageScope::Instances},
    {"System\\CurrentControlSet\\Services\\Class\\Net", "DriverDesc", StageScope::Instances},
    {kClassKey, "DriverDesc", StageScope::WholeTevKey},
};

// Whether the instance key `name` of `parent` has a text value with the family's word.
bool DescribesTheFamily(CValueSource& source, CValueSource::Key parent, const char* name,
                        const char* valueName) {
    const CValueSource::Key instance = source.Open(parent, name);
    if (!instance) return false;
    CString description;
    const bool match =
        ReadText(source, instance, valueName, kRegistryTextLimit, TextRule::TextFits, description) &&
        description.Find(kFamilyWord) >= 0;
    source.Close(instance);
    return match;
}

// Each instance key of `parent` that describes the family. Names are taken first, so that every
// instance is examined.
void FamilyInstances(CValueSource& source, CValueSource::Key parent, const CString& parentPath,
                     const char* valueName, std::vector<RemovalKey>& keys) {
    for (const CString& name : SubkeyNames(source, parent, kRegistryTextLimit))
        if (DescribesTheFamily(source, parent, name, valueName)) keys.push_back({parentPath, name});
}

void RunStage(CValueSource& source, const RegistryStage& stage, std::vector<RemovalKey>& keys) {
    const CValueSource::Key key = source.Open(source.Machine(), stage.key);
    if (!key) return;
    switch (stage.scope) {
        case StageScope::DeviceInstances:
            for (const CString& deviceName : SubkeyNames(source, key, kRegistryTextLimit)) {
                const CValueSource::Key device = source.Open(key, deviceName);
                if (!device) continue;
                FamilyInstances(source, device, CString(stage.key) + "\\" + deviceName, stage.valueName,
                                keys);
                source.Close(device);
            }
            break;
        case StageScope::Instances:
            FamilyInstances(source, key, stage.key, stage.valueName, keys);
            break;
        case StageScope::WholeTevKey: {
            const CValueSource::Key tev = source.Open(key, "TEV");
            if (!tev) break;
            bool found = false;
            for (const CString& name : SubkeyNames(source, tev, kRegistryTextLimit)) {
                if (DescribesTheFamily(source, tev, name, stage.valueName)) {
                    found = true;
                    break;
                }
            }
            source.Close(tev);
            if (found) keys.push_back({stage.key, "TEV"});
            break;
        }
    }
    source.Close(key);
}
}  // namespace

bool ReadFirstDriverDescription(CValueSource& source, CString& description) {
    const CValueSource::Key tevClass = source.Open(source.Machine(), kTevClassKey);
    if (!tevClass) return false;
    char instanceName[kInstanceNameLimit];
    std::uint32_t nameLength = sizeof instanceName;
    const CValueSource::Result found = source.EnumKey(tevClass, 0, instanceName, nameLength);
    source.Close(tevClass);
    // Only the first adapter is looked at; a name longer than the buffer counts as none.
    if (found != CValueSource::Result::Ok) return false;
    const CValueSource::Key instance =
        source.Open(source.Machine(), CString(kTevClassKey) + "\\" + instanceName);
    if (!instance) return false;
    ReadText(source, instance, "DriverDesc", kDescriptionLimit, TextRule::TextFits, description);
    source.Close(instance);
    return true;
}

std::vector<RemovalKey> FamilyKeysToRemove(CValueSource& source) {
    std::vector<RemovalKey> keys;
    for (const RegistryStage& stage : kRegistryStages) RunStage(source, stage, keys);
    return keys;
}
