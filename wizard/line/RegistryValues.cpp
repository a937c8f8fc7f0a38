/*
 * Puts texts and numbers into registry values and reads them back. The writers return the Win32
 * result; the readers change the caller's variable only on success, so a caller can preload it
 * with a default. Reading checks the size but not the type of a value, which lets ReadDwordValue
 * also take what WriteBinary4Value stored.
 */
#include "RegistryValues.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

// The terminator is counted, so "Home" is stored as 5 bytes; `text` must not be null.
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
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                          sizeof number);
}

LONG WriteBinary4Value(HKEY key, const char* name, DWORD number) {
    const BYTE bytes[4] = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
                           static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
    return RegSetValueExA(key, name, 0, REG_BINARY, bytes, sizeof bytes);
}

bool ReadTextValue(HKEY key, const char* name, DWORD limit, CString& value) {
    // The extra byte leaves room for a terminator when a value fills all `limit` bytes without
    // one. With a limit of 128, a text of 127 characters and its zero fits.
    std::vector<char> buffer(limit + 1, '\0');
    DWORD size = limit;
    if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
        return false;
    buffer[size < limit ? size : limit] = '\0';
    value = buffer.data();
    return true;
}

bool ReadDwordValue(HKEY key, const char* name, int& value) {
    DWORD number = 0, size = sizeof number;
    if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size) !=
            ERROR_SUCCESS ||
        size != sizeof number)
        return false;
    value = static_cast<int>(number);
    return true;
}

// "12abc" gives 12; numbers beyond the range of int are held at its ends.
int LeadingNumber(const char* text) {
    long number = std::strtol(text, nullptr, 10);
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

CString LineValueName(int line, const char* leaf) {
    CString name;
    name.Format("Line%d.%s", line, leaf);
    return name;
}

CString TerminalValueName(int line, int terminal, const char* leaf) {
    CString name;
    name.Format("Line%d.LTerm%d.%s", line, terminal, leaf);
    return name;
}
