#include "VersionValue.h"

#include <cstring>

bool VersionValueText(const void* /*block*/, size_t /*blockSize*/, const char* value, size_t reported,
                      CString& text) {
    if (!value) return false;
    size_t length = strnlen(value, reported ? reported : kVersionRowBuffer);
    if (length >= kVersionRowBuffer) length = kVersionRowBuffer - 1;
    text = CString(value, static_cast<int>(length));
    return true;
}
