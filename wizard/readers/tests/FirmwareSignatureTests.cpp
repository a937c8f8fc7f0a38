// The firmware image's signature lines in the product page's 256-byte buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "FirmwareSignature.h"

namespace {

const std::string kHeader(1024, '.');

// An open image of `content`, read from its start.
FILE* Image(const std::string& content) {
    FILE* file = std::tmpfile();
    if (!file) return nullptr;
    std::fwrite(content.data(), 1, content.size(), file);
    std::rewind(file);
    return file;
}

}  // namespace

TEST(FirmwareSignature, ALineThatNoLongerFitsIsNeitherStoredNorCounted) {
    struct Case {
        const char* name;
        std::string image;
        int stored;
        bool found;
        const char* version;
    };
    const std::string longLine = "Signature " + std::string(290, 'x') + "\r\n";
    const Case cases[] = {
        // The signature line fills the whole buffer: the version line has no room left.
        {"signature line of 300 characters", kHeader + longLine + "V1.00\r\nHalvex\r\n", 1, false, ""},
        {"signature line of exactly 255 characters",
         kHeader + "S" + std::string(252, 's') + "\r\n" + "V2.00\r\nHalvex\r\n", 1, false, ""},
        // One byte left: the version line is stored empty, the third line not at all.
        {"room for the version line's zero byte only",
         kHeader + "S" + std::string(251, 's') + "\r\n" + "V3.00\r\nHalvex\r\n", 2, true, ""},
        {"the version line cut to what is left",
         kHeader + "S" + std::string(240, 's') + "\r\n" + "V4.00 of a long day\r\nHalvex\r\n", 2, true,
         "V4.00 of a "},
        {"three short lines", kHeader + "Signature\r\nV5.00\r\nHalvex\r\n", 3, true, "V5.00"},
    };
    for (const auto& c : cases) {
        FILE* file = Image(c.image);
        ASSERT_NE(file, nullptr) << c.name;
        char out[256 + 8];
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(c.stored, ReadFirmwareSignature(file, out, 256)) << c.name;
        EXPECT_EQ(std::string(8, 'x'), std::string(out + 256, 8)) << c.name << ": written past the buffer";
        std::fclose(file);

        char lines[256];
        file = Image(c.image);
        const int stored = ReadFirmwareSignature(file, lines, sizeof lines);
        std::fclose(file);
        CString version = "untouched";
        EXPECT_EQ(c.found, FirmwareVersionFromLines(lines, sizeof lines, stored, version)) << c.name;
        EXPECT_STREQ(c.found ? c.version : "untouched", version) << c.name;
    }
}
