// The text of one version-resource value as a product page's row shows it. The version API hands
// back a pointer into the file's version block and a length; both come from the file.
#pragma once
#include <cstddef>

#include "CString.h"

// A row's buffer: 255 characters and the terminating zero.
constexpr size_t kVersionRowBuffer = 256;

// The value's text: the `reported` bytes at `value` up to the first zero byte, cut to 255
// characters. False, leaving `text` as it was, when there is no value.
bool VersionValueText(const void* block, size_t blockSize, const char* value, size_t reported, CString& text);
