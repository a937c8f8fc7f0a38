#pragma once

#include "CString.h"

#include <cstddef>

// Numbers as the decoder's texts show them, written without printf.

// Writes nValue in decimal with at least nDigits digits ("%.Nd" of a value that is not negative)
// or in upper-case hexadecimal with at least nDigits digits ("%0NX") to p, and returns the
// position behind the last digit. p needs room for nDigits or 20 characters, whichever is more.
char* PutDecimal(char* p, unsigned long long nValue, int nDigits);
char* PutHex(char* p, unsigned long long nValue, int nDigits);

// "%.3d", "%02X" and "%04X" of nValue. The texts of the small values that frames hold (sequence
// numbers, octets, offsets in a frame) are built once and shared by every record that shows them.
CString Decimal3Text(std::size_t nValue);
CString Hex2Text(std::size_t nValue);
CString Hex4Text(std::size_t nValue);
