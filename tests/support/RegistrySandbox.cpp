/*
 * Redirects this process's HKEY_LOCAL_MACHINE to a scratch key under HKEY_CURRENT_USER and undoes
 * that on destruction. A separate handle to the real machine key is opened natively and serves as
 * the source when keys are copied into the scratch tree. The free functions below work on whatever
 * root they are given, so with HKEY_LOCAL_MACHINE they reach the scratch key while the override is
 * in place.
 */
#include "RegistrySandbox.h"

#include <shlwapi.h>

#include <atomic>
#include <cstdio>
#include <vector>

namespace support {

namespace {
// Shared by all threads of the process, so sandboxes alive at the same time get different paths.
std::atomic<int> g_sandboxCount{0};

// Not declared for the Windows versions that the programs target; the harness looks it up.
using OverrideFn = LONG(WINAPI*)(HKEY, HKEY);
// Null when the export is missing, which the constructor checks before calling through it.
OverrideFn OverridePredefKey() {
    return reinterpret_cast<OverrideFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("advapi32.dll"), "RegOverridePredefKey")));
}

// A handle of the machine's own HKEY_LOCAL_MACHINE, by its native name: opening the predefined key
// with an empty subkey gives the predefined handle back, which the override then redirects.
HKEY OpenRealMachine() {
    struct UnicodeString { USHORT length, maximumLength; const wchar_t* buffer; };
    struct ObjectAttributes {
        ULONG length; HANDLE root; UnicodeString* name; ULONG attributes; void* security; void* qos;
    };
    using NtOpenKeyFn = LONG(WINAPI*)(HANDLE*, ACCESS_MASK, ObjectAttributes*);
    auto open = reinterpret_cast<NtOpenKeyFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtOpenKey")));
    static const wchar_t kName[] = L"\\Registry\\Machine";
    // Lengths are in bytes and the first leaves out the terminator: 17 characters give 34 and 36.
    UnicodeString name = {sizeof kName - sizeof(wchar_t), sizeof kName, kName};
    ObjectAttributes attributes = {sizeof attributes, nullptr, &name, 0x40 /* case-insensitive */,
                                   nullptr, nullptr};
    HANDLE key = nullptr;
    // Status 0 is success. If the key cannot be opened with full access the result is null.
    return open && open(&key, KEY_ALL_ACCESS, &attributes) == 0 ? static_cast<HKEY>(key) : nullptr;
}

// Copies the values of this key first, then recurses into each subkey. The first failure stops the
// copy and leaves what was already written in place.
bool CopyTree(HKEY from, HKEY to) {
    char name[256];
    std::vector<BYTE> data(64 * 1024);
    for (DWORD i = 0;; ++i) {
        // Both lengths are overwritten by each call with the actual sizes, so they must be set
        // back to the full capacity every time.
        DWORD nameLen = sizeof name, type = 0, size = static_cast<DWORD>(data.size());
        LONG rc = RegEnumValueA(from, i, name, &nameLen, nullptr, &type, data.data(), &size);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc != ERROR_SUCCESS || RegSetValueExA(to, name, 0, type, data.data(), size) != ERROR_SUCCESS)
            return false;
    }
    for (DWORD i = 0;; ++i) {
        DWORD nameLen = sizeof name;
        LONG rc = RegEnumKeyExA(from, i, name, &nameLen, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        HKEY child = nullptr, copy = nullptr;
        if (rc != ERROR_SUCCESS || RegOpenKeyExA(from, name, 0, KEY_READ, &child) != ERROR_SUCCESS)
            return false;
        // The recursion runs only if the target key was created; the handles are closed below in
        // either case before the result is looked at.
        bool ok = RegCreateKeyExA(to, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &copy, nullptr) ==
                      ERROR_SUCCESS &&
                  CopyTree(child, copy);
        RegCloseKey(child);
        if (copy) RegCloseKey(copy);
        if (!ok) return false;
    }
    return true;
}
}  // namespace

RegistrySandbox::RegistrySandbox() {
    char path[96];
    // The second sandbox of process 1234 gets the name 1234-1.
    std::snprintf(path, sizeof path, "Software\\LumaroTestSandbox\\%lu-%d",
                  GetCurrentProcessId(), g_sandboxCount++);
    m_path = path;
    m_realMachine = OpenRealMachine();
    // Process ids are reused, so a key left by an earlier run that did not clean up could have the
    // same name.
    SHDeleteKeyA(HKEY_CURRENT_USER, m_path.c_str());
    if (RegCreateKeyExA(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &m_scratch, nullptr) != ERROR_SUCCESS ||
        !OverridePredefKey() || OverridePredefKey()(HKEY_LOCAL_MACHINE, m_scratch) != ERROR_SUCCESS) {
        // A null m_scratch marks the sandbox as inactive: IsActive() is false, CopyFromMachine
        // refuses, and the destructor leaves the override alone.
        if (m_scratch) RegCloseKey(m_scratch);
        m_scratch = nullptr;
    }
}

RegistrySandbox::~RegistrySandbox() {
    if (m_scratch) {
        // A null key restores the predefined one. This comes first, so HKEY_LOCAL_MACHINE no
        // longer refers to the scratch key when that is closed and deleted.
        OverridePredefKey()(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(m_scratch);
        SHDeleteKeyA(HKEY_CURRENT_USER, m_path.c_str());
    }
    if (m_realMachine) RegCloseKey(m_realMachine);
}

bool RegistrySandbox::CopyFromMachine(const char* subkey) {
    HKEY from = nullptr, to = nullptr;
    // Reads through the real handle, since HKEY_LOCAL_MACHINE itself now leads to the scratch key.
    if (!m_scratch || RegOpenKeyExA(m_realMachine, subkey, 0, KEY_READ, &from) != ERROR_SUCCESS)
        return false;
    bool ok = RegCreateKeyExA(m_scratch, subkey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &to,
                              nullptr) == ERROR_SUCCESS &&
              CopyTree(from, to);
    RegCloseKey(from);
    if (to) RegCloseKey(to);
    return ok;
}

bool ReadRaw(HKEY root, const char* subkey, const char* name, DWORD& type, std::string& bytes) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD size = 0;
    // Without a buffer this call reports only the type and the size in bytes; the second call
    // fetches the data.
    bool ok = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    if (ok) {
        bytes.assign(size, '\0');
        ok = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) ==
             ERROR_SUCCESS;
        bytes.resize(size);
    }
    RegCloseKey(key);
    return ok;
}

bool ReadString(HKEY root, const char* subkey, const char* name, std::string& value) {
    DWORD type = 0;
    std::string bytes;
    if (!ReadRaw(root, subkey, name, type, bytes) || type != REG_SZ) return false;
    // Stops at the first NUL, so the stored terminator is dropped: the 4 bytes of "abc" become 3
    // characters.
    value.assign(bytes.c_str());
    return true;
}

bool ReadDword(HKEY root, const char* subkey, const char* name, DWORD& value) {
    DWORD type = 0;
    std::string bytes;
    // The size is tested before four bytes are read from the buffer.
    if (!ReadRaw(root, subkey, name, type, bytes) || type != REG_DWORD || bytes.size() != 4) return false;
    value = *reinterpret_cast<const DWORD*>(bytes.data());
    return true;
}

bool KeyExists(HKEY root, const char* subkey) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

namespace {
// Creates the key, with missing parents, if it does not exist yet.
bool WriteValue(HKEY root, const char* subkey, const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, subkey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    bool ok = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}
}  // namespace

bool WriteString(HKEY root, const char* subkey, const char* name, const char* value) {
    // The stored size includes the terminator, so "abc" is written as 4 bytes.
    return WriteValue(root, subkey, name, REG_SZ, value, static_cast<DWORD>(lstrlenA(value) + 1));
}

bool WriteDword(HKEY root, const char* subkey, const char* name, DWORD value) {
    return WriteValue(root, subkey, name, REG_DWORD, &value, sizeof value);
}

// Removes the key with its subkeys; a key that does not exist gives false.
bool DeleteTree(HKEY root, const char* subkey) { return SHDeleteKeyA(root, subkey) == ERROR_SUCCESS; }

}  // namespace support
