/*
 * Sets up registry keys for a test and later compares a key's whole contents with a list. Values
 * travel as name, type and raw bytes, so the comparison works on what is stored and not on a
 * converted text or number. It gathers the key into a map, then takes out what was expected;
 * anything left over is a failure too.
 */
#include "RegistryCheck.h"

#include <gtest/gtest.h>

#include <map>

namespace wizard_test {

Value Sz(const std::string& name, const std::string& text) {
    // The extra byte is the zero that c_str() guarantees: "abc" gives 4 bytes, an empty text 1.
    return {name, REG_SZ, std::string(text.c_str(), text.size() + 1)};
}

Value Dword(const std::string& name, DWORD number) {
    return {name, REG_DWORD, std::string(reinterpret_cast<const char*>(&number), 4)};
}

Value Binary4(const std::string& name, DWORD number) {
    return {name, REG_BINARY, std::string(reinterpret_cast<const char*>(&number), 4)};
}

static std::string Hex(const std::string& bytes) {
    std::string out;
    char part[4];
    // As plain char, a byte such as 0x80 could widen to FFFFFF80 and not fit `part`, which has
    // room for two digits, a blank and the zero.
    for (unsigned char c : bytes) {
        snprintf(part, sizeof part, "%02X ", c);
        out += part;
    }
    return out;
}

void ExpectExactValues(HKEY root, const std::string& key, const std::vector<Value>& values) {
    SCOPED_TRACE("key " + key);
    HKEY handle = nullptr;
    // A failed assertion leaves this helper, not the calling test.
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle));
    std::map<std::string, std::pair<DWORD, std::string>> found;
    for (DWORD i = 0;; ++i) {
        char name[256];
        BYTE data[1024];
        // Both lengths are in-out: the call overwrites them with the actual sizes, so they need
        // the full buffer size again each round.
        DWORD nameLength = sizeof name, type = 0, size = sizeof data;
        if (RegEnumValueA(handle, i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
        found[name] = {type, std::string(reinterpret_cast<char*>(data), size)};
    }
    RegCloseKey(handle);
    for (const Value& v : values) {
        auto it = found.find(v.name);
        if (it == found.end()) {
            ADD_FAILURE() << "missing value " << v.name;
            continue;
        }
        EXPECT_EQ(v.type, it->second.first) << "type of " << v.name;
        EXPECT_EQ(Hex(v.bytes), Hex(it->second.second)) << "bytes of " << v.name;
        // Taking the match out leaves the unexpected ones behind; a name listed twice in `values`
        // is reported missing the second time.
        found.erase(it);
    }
    for (const auto& [name, value] : found) ADD_FAILURE() << "unexpected value " << name;
}

HKEY CreateKeyForTest(HKEY root, const std::string& key) {
    HKEY handle = nullptr;
    // An existing key is opened with its values kept. The caller must close the handle.
    RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr);
    return handle;
}

void PutValues(HKEY root, const std::string& key, const std::vector<Value>& values) {
    HKEY handle = CreateKeyForTest(root, key);
    ASSERT_NE(nullptr, handle);
    for (const Value& v : values)
        RegSetValueExA(handle, v.name.c_str(), 0, v.type, reinterpret_cast<const BYTE*>(v.bytes.data()),
                       static_cast<DWORD>(v.bytes.size()));
    RegCloseKey(handle);
}

std::vector<std::string> SubKeys(const std::string& key) {
    std::vector<std::string> names;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return names;
    char name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(opened, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.push_back(name);
    }
    RegCloseKey(opened);
    return names;
}

}  // namespace wizard_test
