// A 32-bit little-endian word of a statistics payload.
#pragma once
#include <cstdint>

inline std::uint32_t ReadStatsWord(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
