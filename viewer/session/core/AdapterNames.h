// The adapters that TevRegister reports: a count and 8 slots of 40 bytes, each a UTF-16 name
// with its terminating zero. The viewer holds at most 8 names of at most 19 characters.
#pragma once
#include "CString.h"

#include <cstdint>

constexpr int kTevAdapterSlots = 8;
constexpr int kTevAdapterNameChars = 20;  // 40 bytes of UTF-16, the terminating zero included

// The number of names held for a reported count: at most 8.
int HeldAdapterCount(std::uint32_t nCount);

// The low byte of each UTF-16 character of a slot, up to the terminating zero or the slot's end.
template <class Char>
CString NarrowAdapterName(const Char* pName) {
    CString strName;
    for (int i = 0; i < kTevAdapterNameChars && pName[i] != 0; ++i)
        strName += static_cast<char>(pName[i] & 0xFF);
    return strName;
}

// The numeric characters (0 to 9) of a name, in their order.
CString AdapterNumber(const CString& strName);
