/*
 * Reads texts, numbers and subkey names from a key that the caller has open, and turns the raw
 * bytes into values under fixed rules. The functions work only through Query and EnumKey, so they
 * neither open nor close a key, and a result goes to the caller's variable only once every check
 * has passed.
 */
#include "ValueSource.h"

#include <climits>
#include <cstdlib>
#include <cstring>

bool ReadText(CValueSource& source, CValueSource::Key key, const char* name, std::uint32_t limit,
              TextRule rule, CString& value) {
    // One byte more than Query is told of.
    std::vector<char> buffer(limit + 1, '\0');
    std::uint32_t type = 0;
    std::uint32_t size = limit;
    if (source.Query(key, name, type, buffer.data(), size) != CValueSource::Result::Ok) return false;
    if (size > limit) return false;  // a source that claims more than it was given
    // Looks only at the stored bytes, as those beyond them are not the value's. "5\0" gives length
    // 1; without a zero the whole size counts.
    const char* end = static_cast<const char*>(std::memchr(buffer.data(), '\0', size));
    std::uint32_t length = end ? static_cast<std::uint32_t>(end - buffer.data()) : size;
    switch (rule) {
        case TextRule::AnyType:
            break;
        case TextRule::TextOnly:
            if (type != CValueSource::kText) return false;
            // 256 bytes without a zero at limit 256 become 255; with a zero in the last byte the
            // length is 255 already.
            if (length == limit && limit > 0) --length;  // the buffer's last byte ends the text
            break;
        case TextRule::TextFits:
            if (type != CValueSource::kText && type != CValueSource::kExpandText) return false;
            // At limit 150, 149 bytes without a zero pass and 150 do not; 150 bytes that include a
            // zero do.
            if (!end && size >= limit) return false;  // no room left for the terminating zero
            break;
    }
    value = CString(buffer.data(), static_cast<int>(length));
    return true;
}

bool ReadNumber4(CValueSource& source, CValueSource::Key key, const char* name, int& value) {
    unsigned char bytes[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof bytes;
    // A shorter value is read with Ok, so its size has to be checked as well.
    if (source.Query(key, name, type, bytes, size) != CValueSource::Result::Ok || size != sizeof bytes)
        return false;
    // The top byte is widened before the shift, since a byte from 0x80 shifted by 24 would not fit
    // an int. F9 FF FF FF gives 0xFFFFFFF9, which is -7.
    const std::uint32_t number = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
    value = static_cast<int>(number);
    return true;
}

std::vector<CString> SubkeyNames(CValueSource& source, CValueSource::Key key, std::uint32_t limit) {
    std::vector<CString> names;
    std::vector<char> name(limit + 1, '\0');
    for (std::uint32_t index = 0;; ++index) {
        // Set anew each time, because EnumKey overwrites it with the length of the name.
        std::uint32_t length = limit;
        const CValueSource::Result found = source.EnumKey(key, index, name.data(), length);
        if (found == CValueSource::Result::MoreData) continue;
        if (found != CValueSource::Result::Ok || length >= limit) break;
        names.emplace_back(name.data(), static_cast<int>(length));
    }
    return names;
}

int LeadingNumber(const char* text) {
    const long number = std::strtol(text, nullptr, 10);
    // strtol stops at the limits of long; these comparisons matter where long is wider than int.
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}
