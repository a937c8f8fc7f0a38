// The uninstaller's registry reading (the first driver instance's description and the keys of
// the set to delete) over a registry that the fuzz input describes (RegistryFuzzInput.h). Aborts
// when a key is left open or misused, when the description holds more than its 150-byte buffer
// or bytes from beyond its value, or when a key to delete is not one of the set's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FamilyKeys.h"
#include "RegistryFuzzInput.h"

namespace {
const std::vector<std::string> kNames = {
    "0000",        "0001",       "TEV",
    "Modem",       "Net",        "MF",
    "DriverDesc",  "DeviceDesc", "Halvex Corvanta PCI 1 S/T",
    "Other maker", "",
};
const std::vector<std::string> kAnchors = {
    "System\\CurrentControlSet\\Services\\Class\\TEV",
    "System\\CurrentControlSet\\Services\\Class\\TEV\\0000",
    "System\\CurrentControlSet\\Services\\Class\\Modem",
    "System\\CurrentControlSet\\Services\\Class\\Net",
    "Enum\\MF",
    "Enum\\MF\\CVONDO",
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "uninstaller registry: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    LimitFuzzInputLength(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemoryValueSource registry;
    BuildFuzzRegistry(data, size, kNames, kAnchors, registry);

    CString description;
    if (!ReadFirstDriverDescription(registry, description) && !description.IsEmpty())
        Fail("a description without an instance");
    if (const char* fault = RegistryTextFault(description, 149)) Fail(fault);

    for (const RemovalKey& key : FamilyKeysToRemove(registry)) {
        if (key.name.IsEmpty() || key.name.GetLength() > 254) Fail("a key name out of range");
        if (!registry.HasKey(std::string(key.parent) + "\\" + static_cast<const char*>(key.name)))
            Fail("a key to delete that is not there");
        const bool ours = key.parent.Left(8) == "Enum\\MF\\" ||
                          key.parent == "System\\CurrentControlSet\\Services\\Class\\Modem" ||
                          key.parent == "System\\CurrentControlSet\\Services\\Class\\Net" ||
                          (key.parent == "System\\CurrentControlSet\\Services\\Class" && key.name == "TEV");
        if (!ours) Fail("a key to delete outside the set's places");
    }

    if (registry.OpenKeys() != 0) Fail("a key left open");
    if (!registry.Misuse().empty()) Fail(registry.Misuse().c_str());
    return 0;
}
