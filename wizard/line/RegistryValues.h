// The registry value forms of the line configuration: texts as REG_SZ whose stored length counts
// the terminating zero, numbers as decimal texts or as 32-bit little-endian REG_DWORD, and the
// 4-byte REG_BINARY channel properties. Reads are bounded by the buffer the value is read into;
// what they mean is decided over the value source (wizard/registry).
#pragma once
#include <windows.h>

#include "CString.h"
#include "LineConfigValues.h"

LONG WriteTextValue(HKEY key, const char* name, const char* text);
LONG WriteDecimalValue(HKEY key, const char* name, int number);
LONG WriteDwordValue(HKEY key, const char* name, DWORD number);
LONG WriteBinary4Value(HKEY key, const char* name, DWORD number);

// A text value read into a buffer of `limit` bytes, as the caller's buffer would hold it.
// Returns false, leaving `value` untouched, when the value is absent or does not fit.
bool ReadTextValue(HKEY key, const char* name, DWORD limit, CString& value);
// A 4-byte value; false, leaving `value` untouched, when absent or of another size.
bool ReadDwordValue(HKEY key, const char* name, int& value);
// LeadingNumber, LineValueName and TerminalValueName: ValueSource.h, LineConfigValues.h.
