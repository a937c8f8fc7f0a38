#include "VersionValue.h"

#include <cstdint>
#include <cstring>

bool VersionValueText(const void* block, size_t blockSize, const char* value, size_t reported,
                      CString& text) {
    // The value is read from the version block only, however long the API says it is: a corrupt
    // resource may report any length, 0 included, with nothing behind the value to end it.
    const uintptr_t begin = reinterpret_cast<uintptr_t>(block), at = reinterpret_cast<uintptr_t>(value);
    if (!value || !block || at < begin || at - begin >= blockSize) return false;
    const size_t inBlock = blockSize - (at - begin);
    size_t length = strnlen(value, reported < inBlock ? reported : inBlock);
    if (length >= kVersionRowBuffer) length = kVersionRowBuffer - 1;
    text = CString(value, static_cast<int>(length));
    return true;
}
