// Arbitrary bytes as a firmware image, read as the PCI product page reads it: the signature
// lines into a 256-byte buffer, then the version line from them.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FirmwareSignature.h"
#include "Require.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader writes the lines to the standard output as it goes.
    return std::freopen("/dev/null", "w", stdout) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* image = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!image) return 0;
    constexpr size_t kBuffer = 256;
    // Exactly the buffer, so that a write or read beyond it is seen.
    std::unique_ptr<char[]> lines(new char[kBuffer]);
    std::memset(lines.get(), 0x7F, kBuffer);
    const int stored = ReadFirmwareSignature(image, lines.get(), kBuffer);
    std::fclose(image);
    Require(stored >= 0 && stored <= 3, "at most three lines");
    Require(stored == 0 || size > 1024, "lines only from behind byte 1024");

    // Every line counted lies in the buffer with its zero byte.
    size_t at = 0;
    for (int i = 0; i < stored; ++i) {
        Require(at < kBuffer, "counted line inside the buffer");
        const void* zero = std::memchr(lines.get() + at, '\0', kBuffer - at);
        Require(zero != nullptr, "counted line ends in the buffer");
        at = static_cast<size_t>(static_cast<const char*>(zero) - lines.get()) + 1;
    }
    if (stored > 0) Require(lines[0] == 'S' || lines[0] == '\0', "the first line begins with the 'S'");

    CString version = "untouched";
    const bool found = FirmwareVersionFromLines(lines.get(), kBuffer, stored, version);
    Require(found == (stored >= 2), "a version exactly when two lines were stored");
    if (found) {
        const char* second = lines.get() + std::strlen(lines.get()) + 1;
        Require(version.GetLength() <= static_cast<int>(std::strlen(second)), "version within its line");
        Require(std::strncmp(second, version, version.GetLength()) == 0, "version is the line's start");
        Require(version.Find('\n') < 0, "version without its line feed");
        Require(version.GetLength() < static_cast<int>(kBuffer), "version shorter than the buffer");
    } else {
        Require(version == "untouched", "no version leaves the text");
    }
    return 0;
}
