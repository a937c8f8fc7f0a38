#pragma once

#include "CString.h"

#include <cstdint>
#include <span>

// The Message of an ASCII or hex trace record: printable bytes as they are, TABs expanded to
// the next multiple of 8, every other byte as ".", a line feed when the column reaches 80 and
// after the last byte. The first line starts at column 26 (behind the list's leading columns),
// each further line at column 0. An empty payload gives an empty text.
CString RenderTraceText(std::span<const std::uint8_t> payload);
