// For its lifetime, HKEY_LOCAL_MACHINE of the test process is a scratch key of its own, deleted
// afterwards: tests that read and write the machine's keys run in parallel without seeing each other
// or changing the machine. The programs' own code is unaware of it.
#pragma once
#include <windows.h>

#include <string>

namespace support {

class RegistrySandbox {
public:
    RegistrySandbox();
    ~RegistrySandbox();
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    bool IsActive() const { return m_scratch != nullptr; }
    // The machine's real HKEY_LOCAL_MACHINE, to check that nothing leaked out of the sandbox.
    HKEY RealMachine() const { return m_realMachine; }
    // Copies a key of the real HKEY_LOCAL_MACHINE, with its values and subkeys, into the sandbox.
    bool CopyFromMachine(const char* subkey);

private:
    std::string m_path;  // under HKEY_CURRENT_USER
    HKEY m_scratch = nullptr;
    HKEY m_realMachine = nullptr;
};

// Small registry helpers for tests: they read what the code under test left behind.
bool ReadString(HKEY root, const char* subkey, const char* name, std::string& value);
bool ReadDword(HKEY root, const char* subkey, const char* name, DWORD& value);
// Raw value: its type and bytes as stored.
bool ReadRaw(HKEY root, const char* subkey, const char* name, DWORD& type, std::string& bytes);
bool KeyExists(HKEY root, const char* subkey);
bool WriteString(HKEY root, const char* subkey, const char* name, const char* value);
bool WriteDword(HKEY root, const char* subkey, const char* name, DWORD value);
bool DeleteTree(HKEY root, const char* subkey);

}  // namespace support
