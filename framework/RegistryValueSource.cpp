#include "RegistryValueSource.h"

namespace {
CValueSource::Result ResultOf(LONG error) {
    if (error == ERROR_SUCCESS) return CValueSource::Result::Ok;
    return error == ERROR_MORE_DATA ? CValueSource::Result::MoreData : CValueSource::Result::Failed;
}
}  // namespace

CValueSource::Key CRegistryValueSource::Machine() {
    return FromHandle(HKEY_LOCAL_MACHINE);
}

CValueSource::Key CRegistryValueSource::Open(Key parent, const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(ToHandle(parent), path, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    return FromHandle(key);
}

CValueSource::Key CRegistryValueSource::Create(Key parent, const char* path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(ToHandle(parent), path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return 0;
    return FromHandle(key);
}

void CRegistryValueSource::Close(Key key) {
    RegCloseKey(ToHandle(key));
}

CValueSource::Result CRegistryValueSource::Query(Key key, const char* name, std::uint32_t& type, void* data,
                                                 std::uint32_t& size) {
    DWORD valueType = 0;
    DWORD length = size;
    const LONG error =
        RegQueryValueExA(ToHandle(key), name, nullptr, &valueType, static_cast<BYTE*>(data), &length);
    type = valueType;
    size = length;
    return ResultOf(error);
}

CValueSource::Result CRegistryValueSource::EnumKey(Key key, std::uint32_t index, char* name,
                                                   std::uint32_t& size) {
    DWORD length = size;
    const LONG error = RegEnumKeyExA(ToHandle(key), index, name, &length, nullptr, nullptr, nullptr, nullptr);
    size = length;
    return ResultOf(error);
}
