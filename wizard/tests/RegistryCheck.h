// Checks of what the code under test left in the registry: every value by name, type and bytes.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace wizard_test {

struct Value {
    std::string name;
    DWORD type;
    std::string bytes;
};

// Value forms as stored: a text with its terminating zero, a little-endian 32-bit number.
Value Sz(const std::string& name, const std::string& text);
Value Dword(const std::string& name, DWORD number);
Value Binary4(const std::string& name, DWORD number);

// The key holds exactly these values (any order), each with its type and bytes.
void ExpectExactValues(HKEY root, const std::string& key, const std::vector<Value>& values);
// Sets a key's values (creating the key) for a test's starting state.
void PutValues(HKEY root, const std::string& key, const std::vector<Value>& values);
HKEY CreateKeyForTest(HKEY root, const std::string& key);
// The names of a key's subkeys below HKEY_LOCAL_MACHINE, in enumeration order; none when absent.
std::vector<std::string> SubKeys(const std::string& key);

}  // namespace wizard_test
