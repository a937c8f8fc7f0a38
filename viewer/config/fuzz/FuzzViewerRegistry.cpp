// The viewer's reading of the stored configuration, on Windows 95/98 and on Windows NT, over a
// registry that the fuzz input describes (RegistryFuzzInput.h). Aborts when a key is left open
// or misused, when a text holds more than its 256-byte buffer or bytes from beyond its value, or
// when a shown text has not the form it is shown in.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "RegistryFuzzInput.h"
#include "StoredConfiguration.h"

namespace {
const std::vector<std::string> kNames = {
    "0000",
    "0001",
    "Parameters",
    "HalvexCBri",
    "HalvexCBri1",
    "1",
    "BoardName",
    "VANumber",
    "Line0.SwitchStyle",
    "Line0.LogicalTerminals",
    "Line0.LTerm0.SPID",
    "Line0.LTerm0.DN",
    "Line0.LTerm1.SPID",
    "Line0.LTerm1.DN",
    "CORVANTA - PCI 1 ST",
    "",
};
const std::vector<std::string> kAnchors = {
    "System\\CurrentControlSet\\Services\\Class\\Net",
    "System\\CurrentControlSet\\Services\\Class\\Net\\0000",
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1",
    "System\\CurrentControlSet\\Services\\HalvexCBri\\Parameters",
    "System\\CurrentControlSet\\Services\\HalvexCBri1\\Parameters",
};
constexpr int kTextLimit = 255;  // a 256-byte buffer with its terminating zero

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "stored configuration: %s\n", what);
    std::abort();
}

void CheckText(const CString& text, int limit = kTextLimit) {
    if (const char* fault = RegistryTextFault(text, limit)) Fail(fault);
}

// A directory number shown as "area - exchange - number" or "exchange - number".
void CheckNumber(const CString& shown) {
    if (shown == "Not Configured") return;
    CheckText(shown, 3 + 3 + 3 + 3 + 4);
    if (shown.Find(" - ") < 0) Fail("a directory number without its parts");
}

void Check(const AdapterConfiguration& config) {
    CheckText(config.strBoardName);
    CheckText(config.strSpid1);
    CheckText(config.strSpid2);
    CheckNumber(config.strDirectoryNumber1);
    CheckNumber(config.strDirectoryNumber2);
    if (config.strSwitchName != "Not Configured" && config.strSwitchName != "Other" &&
        SwitchTypeName(2) != config.strSwitchName && SwitchTypeName(3) != config.strSwitchName &&
        SwitchTypeName(4) != config.strSwitchName && SwitchTypeName(5) != config.strSwitchName &&
        SwitchTypeName(7) != config.strSwitchName && SwitchTypeName(8) != config.strSwitchName)
        Fail("a switch type name of no switch type");
    if (config.nLogicalTerminals != 2 &&
        (config.strSpid2 != "Not Configured" || config.strDirectoryNumber2 != "Not Configured"))
        Fail("a second terminal read without two terminals");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    LimitFuzzInputLength(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemoryValueSource registry;
    BuildFuzzRegistry(data, size, kNames, kAnchors, registry);

    AdapterConfiguration config95;
    const bool matched = ReadConfiguration95(registry, "CORVANTA", config95);
    Check(config95);
    if (matched != (config95.strBoardName.Left(8) == "CORVANTA")) Fail("a board name that does not match");

    AdapterConfiguration configNt;
    ReadConfigurationNT(registry, "1", configNt);
    Check(configNt);
    if (!configNt.strBoardName.IsEmpty()) Fail("a board name read on Windows NT");

    if (registry.OpenKeys() != 0) Fail("a key left open");
    if (!registry.Misuse().empty()) Fail(registry.Misuse().c_str());
    return 0;
}
