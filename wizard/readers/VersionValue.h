// The text of one version-resource value as a product page's row shows it. The version API hands
// back a pointer into the file's version block and a length; both come from the file.
#pragma once
#include <cstddef>

#include "CString.h"

// A row's buffer: 255 characters and the terminating zero.
constexpr size_t kVersionRowBuffer = 256;

// The value's text: the `reported` bytes at `value` up to the first zero byte, never beyond the
// end of the version block (`blockSize` bytes at `block`), cut to 255 characters; a length of 0
// gives the empty text. False, leaving `text` as it was, when there is no value in the block.
bool VersionValueText(const void* block, size_t blockSize, const char* value, size_t reported, CString& text);
