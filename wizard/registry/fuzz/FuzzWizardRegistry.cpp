// The wizard's registry readers over a registry that the fuzz input describes
// (RegistryFuzzInput.h): the PCI line, the PC Card line with its profiles, the adapters' reads
// and the search for them at start-up. Aborts when a key is left open or misused, when a text is longer than
// its 128-byte buffer or holds bytes from beyond its value, or when a name or a count (terminals: 1 or 2)
// leaves its range.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AdapterKeys.h"
#include "LineConfigValues.h"
#include "PcCardProfiles.h"
#include "RegistryFuzzInput.h"

namespace {
const std::vector<std::string> kNames = {
    // keys
    "Profiles",
    "TAPI",
    "Line0",
    "Line1",
    "Channel0",
    "Channel1",
    "My Office",
    "Home",
    "0000",
    "0001",
    // LineConfigValues
    "Line0.SwitchStyle",
    "Line0.LogicalTerminals",
    "AllSwitchStyles",
    "Line0.LTerm0.SPID",
    "Line0.LTerm0.SubAddress",
    "Line0.LTerm0.DN",
    "Line0.LTerm0.TEI",
    "Line0.LTerm1.SPID",
    "Line0.LTerm1.SubAddress",
    "Line0.LTerm1.DN",
    "Line0.LTerm1.TEI",
    // the PC Card's values
    "TevNetInstance",
    "CurrentProfile",
    "SwitchStyle",
    "LogicalTerminals",
    "Properties",
    "SPID",
    "Phone",
    "TEI",
    "SubAddress",
    // the adapters' values
    "DisableFG",
    "PnPID",
    "FirmwarePath",
    "DevLoader",
    "Zavuderez.vxd",
    "",
};
const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const std::vector<std::string> kAnchors = {
    kNet,
    kNet + "\\Profiles",
    kNet + "\\Profiles\\My Office\\Line0",
    "System\\CurrentControlSet\\Services\\Class\\Tev",
    "System\\CurrentControlSet\\Services\\Class\\TEV\\0000",
    "System\\CurrentControlSet\\Services\\Class\\Tev\\0001",
    "System\\CurrentControlSet\\Services\\Class\\Net",
};
constexpr int kTextLimit = 128;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "registry reader: %s\n", what);
    std::abort();
}

void CheckText(const CString& text, int limit = kTextLimit) {
    if (const char* fault = RegistryTextFault(text, limit)) Fail(fault);
}

void CheckValues(const LineValues& values) {
    if (values.m_terminalCount != 1 && values.m_terminalCount != 2)
        Fail("a terminal count other than 1 or 2");
    for (int t = 0; t < 2; ++t) {
        CheckText(values.m_dn[t]);
        CheckText(values.m_spid[t]);
        CheckText(values.m_subAddress[t]);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    LimitFuzzInputLength(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemoryValueSource registry;
    BuildFuzzRegistry(data, size, kNames, kAnchors, registry);

    if (CValueSource::Key net = registry.OpenForTest(kNet)) {
        LineValues values;
        int allSwitchStyles = 0;
        ReadPciLineValues(registry, net, 0, values, allSwitchStyles);
        CheckValues(values);

        PcCardLineRead read;
        read.instanceKey = "0000";
        ReadPcCardLine(registry, net, 0, read);
        CheckText(read.instanceKey);
        CheckText(read.currentProfile);
        bool currentFound = read.profiles.empty();
        for (const StoredProfile& profile : read.profiles) {
            if (profile.name.IsEmpty() || profile.name.GetLength() >= kTextLimit)
                Fail("a profile name out of range");
            CheckValues(profile.values);
            if (profile.name == read.currentProfile) currentFound = true;
            // A count comes from a channel that carries a terminal, or else from the stored count.
            const bool carries0 = profile.values.m_properties[0] == 0;
            const bool carries1 = profile.values.m_properties[1] == 0;
            if ((carries1 && profile.values.m_terminalCount != 2) ||
                (!carries1 && carries0 && profile.values.m_terminalCount != 1))
                Fail("a terminal count that the channels do not give");
        }
        if (!currentFound) Fail("a current profile that names no profile read");
        if (read.profiles.size() > registry.MachineNode().KeyCount()) Fail("more profiles than keys");
        registry.Close(net);
    }

    NationalSwitchTypesDisabled(registry, kNet.c_str());
    CString tevNetInstance, firmwareFile;
    ReadPciAdapterKeys(registry, kNet.c_str(), tevNetInstance, firmwareFile);
    CheckText(tevNetInstance);
    CheckText(firmwareFile);
    CString pnpId;
    ReadPnpId(registry, kNet.c_str(), pnpId);
    CheckText(pnpId);
    for (const CString& instance : DriverInstancesOf(registry, "Zavuderez.vxd"))
        if (instance.IsEmpty() || instance.GetLength() >= kTextLimit) Fail("an instance name out of range");

    for (const FamilyAdapter& adapter : FamilyAdapters(registry, "CORVANTA")) {
        CheckText(adapter.boardName);
        if (adapter.boardName.Left(8) != "CORVANTA") Fail("an adapter of another family");
        if (adapter.instanceName.IsEmpty() || adapter.instanceName.GetLength() > kTextLimit)
            Fail("an instance name out of range");
    }

    if (registry.OpenKeys() != 0) Fail("a key left open");
    if (!registry.Misuse().empty()) Fail(registry.Misuse().c_str());
    return 0;
}
