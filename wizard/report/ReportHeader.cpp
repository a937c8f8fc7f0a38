/*
 * Writes the head of the report: title, date, user, machine and system version, then a block for
 * each product under the inventory key. For a product the registry leads from its name to a
 * service, from there to the driver's image path, and the file at that path supplies version, date
 * and size. Registry texts that cannot be read become empty strings, so missing data shortens the
 * report but does not stop it.
 */
#include "ReportHeader.h"

#include <windows.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "ComponentVersions.h"
#include "ReportFormat.h"

namespace {

constexpr int kRuleWidth = 70;
constexpr size_t kInventoryField = 45;
constexpr DWORD kTextLimit = 256;  // names and registry texts are read into 256 bytes
const char kInventoryKey[] = "SOFTWARE\\Morvane";
const char kServicesKey[] = "System\\CurrentControlSet\\Services\\";

// A time in the C library's "%c" form: the default locale's date and time.
std::string TimeText(time_t when) {
    char text[128] = {};
    // localtime gives null for a time it cannot convert; the text then stays empty.
    if (const struct tm* local = localtime(&when)) strftime(text, sizeof text, "%c", local);
    return text;
}

// A REG_SZ value of a subkey; empty when the key or the value is missing.
std::string ReadText(HKEY root, const std::string& subkey, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::string();
    // One byte more than the query is told of, so there is room for a terminator behind a value
    // that fills all 256.
    char text[kTextLimit + 1] = {};
    DWORD size = kTextLimit;
    DWORD type = 0;
    LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    // A value of more than 256 bytes makes the query fail, so it counts as missing and is not cut
    // short.
    if (result != ERROR_SUCCESS || type != REG_SZ) return std::string();
    // The registry may hold a string without its terminating zero, so one is set behind the bytes
    // received.
    text[size < kTextLimit ? size : kTextLimit] = '\0';
    return text;
}

// Follows the product's ServiceName to the ImagePath of that service. Without a service name the
// second lookup is skipped, as the bare services key would be read instead, and the path ends up
// empty.
std::string DriverPath(HKEY product, const std::string& productName) {
    const std::string service = ReadText(product, productName + "\\CurrentVersion", "ServiceName");
    const std::string image =
        service.empty() ? std::string() : ReadText(HKEY_LOCAL_MACHINE, kServicesKey + service, "ImagePath");
    const std::string path = SystemRootPath(image);
    char expanded[kTextLimit] = {};
    DWORD length = ExpandEnvironmentStringsA(path.c_str(), expanded, sizeof expanded);
    // The returned length counts the terminator and exceeds the buffer when the expansion did not
    // fit; the path is then given unexpanded.
    return length == 0 || length > sizeof expanded ? path : std::string(expanded);
}

void WriteDriver(std::ostream& report, HKEY product, const std::string& productName) {
    report << "\t" << ReadText(product, productName + "\\CurrentVersion", "Title");
    EndLine(report);
    const std::string path = DriverPath(product, productName);
    WriteHeaderLine(report, "File path: ", path);
    struct _stat file = {};
    // An empty path fails here too, so a product without a known service is reported as having no
    // driver file.
    if (_stat(path.c_str(), &file) == 0) {
        CString version;
        if (ReadFileVersionValue(path.c_str(), "FileVersion", version))
            WriteHeaderLine(report, "File version: ", static_cast<const char*>(version));
        WriteHeaderLine(report, "Modification date: ", TimeText(file.st_mtime));
        WriteHeaderLine(report, "Size: ", std::to_string(static_cast<unsigned long>(file.st_size)));
    } else {
        WriteHeaderLine(report, "", "The driver could not be found");
    }
    EndLine(report);
}

void WriteDriverInventory(std::ostream& report) {
    HKEY inventory = nullptr;
    // Without the inventory key the whole section is left out, its heading included.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kInventoryKey, 0, KEY_READ, &inventory) != ERROR_SUCCESS) return;
    report << Field("Halvex Driver Inventory", kInventoryField);
    EndLine(report);
    report << Dashes(kRuleWidth);
    EndLine(report);
    for (DWORD index = 0;; ++index) {
        char name[kTextLimit + 1] = {};
        // Set anew on each pass, because RegEnumKeyExA overwrites it with the length of the name
        // it returned.
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(inventory, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        WriteDriver(report, inventory, name);
    }
    RegCloseKey(inventory);
}

}  // namespace

void WriteReportHeader(std::ostream& report, const char* caption) {
    WriteReportTitle(report, caption ? caption : "");
    report << Dashes(kRuleWidth);
    EndLine(report);
    WriteHeaderLine(report, "Date: ", TimeText(time(nullptr)));

    char user[kTextLimit] = {};
    DWORD userSize = sizeof user;
    // On failure the line is still written, with an empty value.
    if (!GetUserNameA(user, &userSize)) user[0] = '\0';
    WriteHeaderLine(report, "User Name: ", user);
    char machine[kTextLimit] = {};
    DWORD machineSize = sizeof machine;
    if (!GetComputerNameA(machine, &machineSize)) machine[0] = '\0';
    WriteHeaderLine(report, "Machine Name: ", machine);

    OSVERSIONINFOA version = {};
    // GetVersionExA requires the structure's size to be filled in before the call. The other
    // fields start at zero, so a failed call would print 0.0 Build 0.
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    // The label names NT whatever the system; "\xAE" is the registered sign of the ANSI code page.
    WriteHeaderLine(report, "Windows\xAE NT Version: ",
                    std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) +
                        " Build " + std::to_string(version.dwBuildNumber) + " " + version.szCSDVersion);
    EndLine(report);

    WriteDriverInventory(report);
}
