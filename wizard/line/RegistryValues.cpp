/*
 * Writes registry values in the forms the line configuration uses and hands back the RegSetValueEx
 * result unchanged, leaving failures to the caller. Decimal numbers go through the text writer,
 * and the two readers wrap the handle for the value source, which does the reading.
 */
#include "RegistryValues.h"

#include <cstring>

#include "RegistryValueSource.h"

LONG WriteTextValue(HKEY key, const char* name, const char* text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1));
}

LONG WriteDecimalValue(HKEY key, const char* name, int number) {
    CString text;
    text.Format("%d", number);
    return WriteTextValue(key, name, text);
}

LONG WriteDwordValue(HKEY key, const char* name, DWORD number) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

LONG WriteBinary4Value(HKEY key, const char* name, DWORD number) {
    // The shifts fix the order at lowest byte first, whatever the machine's own: 1 is stored as 01
    // 00 00 00.
    const BYTE bytes[4] = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
                           static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
    return RegSetValueExA(key, name, 0, REG_BINARY, bytes, sizeof bytes);
}

bool ReadTextValue(HKEY key, const char* name, DWORD limit, CString& value) {
    CRegistryValueSource source;
    return ReadText(source, CRegistryValueSource::FromHandle(key), name, limit, TextRule::AnyType, value);
}

bool ReadDwordValue(HKEY key, const char* name, int& value) {
    CRegistryValueSource source;
    return ReadNumber4(source, CRegistryValueSource::FromHandle(key), name, value);
}
