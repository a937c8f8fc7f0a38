// The registry readers' value source over the Win32 registry: a key is its HKEY.
#pragma once
#include <windows.h>

#include "ValueSource.h"

class CRegistryValueSource : public CValueSource {
public:
    static Key FromHandle(HKEY key) { return reinterpret_cast<Key>(key); }
    static HKEY ToHandle(Key key) { return reinterpret_cast<HKEY>(key); }

    Key Machine() override;
    Key Open(Key parent, const char* path) override;
    Key Create(Key parent, const char* path) override;
    void Close(Key key) override;
    Result Query(Key key, const char* name, std::uint32_t& type, void* data, std::uint32_t& size) override;
    Result EnumKey(Key key, std::uint32_t index, char* name, std::uint32_t& size) override;
};
