// A version value as the version API may hand it back from a corrupt resource: the first two
// bytes give the value's offset in the block, the next two its reported length, the rest is the
// block.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "Require.h"
#include "VersionValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const size_t offset = data[0] | (data[1] << 8), reported = data[2] | (data[3] << 8);
    const size_t blockSize = size - 4;
    // Exactly the block's bytes (at least one, so that the block has an address of its own).
    std::unique_ptr<char[]> block(new char[blockSize ? blockSize : 1]);
    std::memcpy(block.get(), data + 4, blockSize);
    const char* value = block.get() + (offset <= blockSize ? offset : blockSize);

    CString text = "untouched";
    const bool found = VersionValueText(block.get(), blockSize, value, reported, text);
    const bool inBlock = offset < blockSize;
    Require(found == inBlock, "a value exactly when it lies in the block");
    if (!found) {
        Require(text == "untouched", "no value leaves the text");
        return 0;
    }
    Require(text.GetLength() < static_cast<int>(kVersionRowBuffer), "text shorter than the row buffer");
    Require(static_cast<size_t>(text.GetLength()) <= reported, "text within the reported length");
    Require(static_cast<size_t>(text.GetLength()) <= blockSize - offset, "text within the block");
    Require(std::memcmp(value, static_cast<const char*>(text), text.GetLength()) == 0, "text is the value");
    Require(std::strlen(text) == static_cast<size_t>(text.GetLength()), "text without a zero byte");
    // Cut only at a zero byte, the reported length, the block's end or the row's 255 characters.
    const size_t length = text.GetLength();
    Require(length == reported || length == blockSize - offset || length == kVersionRowBuffer - 1 ||
                value[length] == '\0',
            "text cut where it must be");
    return 0;
}
