// The installed files that the product pages read, as the machine holds them (the wizard among
// them): their version resources through the system's version functions, and the firmware
// images' signatures.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"

namespace {

// A value of the version resource's English (United States, Unicode) string block, as the
// product pages ask for it; empty when the file has no version resource or not that value.
std::string VersionValue(const std::string& path, const char* name) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    if (size == 0) return {};
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return {};
    char* value = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return {};
    return std::string(value);
}

struct VersionCase {
    const char* file;  // below the system directory
    const char* value;
    const char* expected;
};

#if MACHINE_WINDOWS == 95
const VersionCase kVersions[] = {
    {"\\Solwen.exe", "ProductVersion", "3.0.0.0"},
    {"\\Solwen.exe", "FileVersion", "1.0.0.5"},
    {"\\zavuderez.vxd", "FileVersion", "2.1.0.14"},
    {"\\zavuderez.vxd", "ProductVersion", "3.0.0.0"},
    {"\\halvexcbri.sys", "FileVersion", "2.1.0.9"},
    {"\\halvexcbri.sys", "ProductVersion", "3.0.0.0"},
    {"\\drivers\\zavuderez.sys", "FileVersion", "2.1.0.15"},
};
#else
const VersionCase kVersions[] = {
    {"\\halvexbri.dll", "ProductVersion", "3.0.0.0"},
    {"\\halvexbri.dll", "FileVersion", "3.0.0.12"},
    {"\\drivers\\zavuderez.sys", "FileVersion", "2.1.0.15"},
    {"\\drivers\\halvexcbri.sys", "FileVersion", "2.1.0.10"},
};
#endif

TEST(InstalledFiles, CarryTheirVersionResources) {
    for (const auto& c : kVersions) {
        EXPECT_EQ(VersionValue(support::SystemDir() + c.file, c.value), c.expected) << c.file << " " << c.value;
    }
}

#if MACHINE_WINDOWS == 95
// A firmware image holds, from byte 1024, the signature: a line beginning with "S", the version
// line, and the maker's line, each ended by CR LF.
struct FirmwareCase {
    const char* file;
    const char* version;
};

const FirmwareCase kFirmware[] = {
    {"\\70431906.bin", "HXCV-PCI S/T Euro ISDN firmware V2.14 03/12/98"},
    {"\\70431907.bin", "HXCV-PCI S/T North American firmware V2.14 03/12/98"},
    {"\\CV-PCI-U.bin", "HXCV-PCI U North American firmware V2.11 02/20/98"},
};

TEST(InstalledFiles, FirmwareImagesCarryTheirSignatures) {
    for (const auto& c : kFirmware) {
        std::string bytes;
        ASSERT_TRUE(support::ReadFile(support::SystemDir() + c.file, bytes)) << c.file;
        ASSERT_GT(bytes.size(), 1024u) << c.file;
        const std::string signature = bytes.substr(1024);
        EXPECT_EQ(signature.substr(0, 1), "S") << c.file;
        const size_t first = signature.find("\r\n");
        ASSERT_NE(first, std::string::npos) << c.file;
        const size_t second = signature.find("\r\n", first + 2);
        ASSERT_NE(second, std::string::npos) << c.file;
        EXPECT_EQ(signature.substr(first + 2, second - first - 2), c.version) << c.file;
        EXPECT_NE(signature.find("\r\n", second + 2), std::string::npos) << c.file << ": third line";
    }
}
#endif

}  // namespace
