// The tag of every tree item of the setup dialog, kept as the item's 32-bit application value:
// the range of the line's pages that the item shows, and whose adapter and line it is.
#pragma once
#include <cstdint>

struct PageGroup {
    uint8_t firstPage;  // index in the line's page nodes of the group's first page
    uint8_t lastPage;   // index of its last page, inclusive
    uint8_t location;   // adapter index in the high 4 bits, line index in the low 4 bits
    uint8_t reserved;   // always 0

    static constexpr int kAdapterItem = 0xF;  // low half of `location`: the adapter's own item

    static PageGroup Make(int first, int last, int adapter, int line) {
        return {static_cast<uint8_t>(first), static_cast<uint8_t>(last),
                static_cast<uint8_t>(((adapter & 0xF) << 4) | (line & 0xF)), 0};
    }
    static PageGroup FromValue(uint32_t value) {
        return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    }
    uint32_t Value() const {
        return firstPage | (lastPage << 8) | (static_cast<uint32_t>(location) << 16) |
               (static_cast<uint32_t>(reserved) << 24);
    }
    bool IsAdapterItem() const { return (location & 0xF) == kAdapterItem; }
    // Both halves are signed 4-bit numbers.
    int AdapterIndex() const { return static_cast<int8_t>(location) >> 4; }
    int LineIndex() const { return static_cast<int8_t>(static_cast<uint8_t>(location << 4)) >> 4; }
};
static_assert(sizeof(PageGroup) == 4);
