// The firmware image's version text and the version rows of the product pages.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ComponentVersions.h"
#include "FirmwareSignature.h"
#include "TempFolder.h"

namespace {

// Fills the part of the image that the search passes over, and holds no 'S' of its own.
const std::string kHeader(1024, '.');

struct FirmwareCase {
    const char* name;
    std::string image;
    bool found;
    const char* version;
};

TEST(FirmwareVersion, IsTheLineAfterTheSignatureWithoutItsLineEnd) {
    // The first 'S' at offset 1024 or later marks the signature line, wherever it stands in that
    // line, and the version is the whole line after it. With no such 'S', or no line after it,
    // there is no version.
    const FirmwareCase cases[] = {
        {"CR LF lines", kHeader + "Signature\r\nCorvanta firmware V1.00\r\nHalvex\r\n", true,
         "Corvanta firmware V1.00"},
        {"LF lines keep their last character", kHeader + "Signature\nV2.01\nHalvex\n", true, "V2.01"},
        {"the 'S' may stand inside a line", kHeader + "xxSig\r\nV3\r\n", true, "V3"},
        {"last line without a line end", kHeader + "Sig\r\nV4", true, "V4"},
        {"an 'S' before byte 1024 does not count", "Sig\r\nV5\r\n" + kHeader, false, ""},
        {"no 'S' after byte 1024", kHeader + "no signature here\r\nV6\r\n", false, ""},
        {"only the signature line", kHeader + "Signature\r\n", false, ""},
        {"shorter than the header", "Signature\r\nV7\r\n", false, ""},
    };
    support::TempFolder folder;
    for (const auto& c : cases) {
        std::string path = folder.File("image.bin");
        ASSERT_TRUE(support::WriteFile(path, c.image));
        // A marker that must survive a failed read, since the reader changes the caller's text
        // only on success.
        CString version = "untouched";
        EXPECT_EQ(c.found, ReadFirmwareVersion(path.c_str(), version)) << c.name;
        EXPECT_STREQ(c.found ? c.version : "untouched", version) << c.name;
    }
    CString version = "untouched";
    EXPECT_FALSE(ReadFirmwareVersion(folder.File("missing.bin").c_str(), version));
}

TEST(FirmwareSignature, StoresThreeLinesCutToTheBuffer) {
    support::TempFolder folder;
    std::string path = folder.File("image.bin");
    ASSERT_TRUE(support::WriteFile(path, kHeader + "Signature\nline two\nline three\nline four\n"));
    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char out[256];
    memset(out, 'x', sizeof out);
    EXPECT_EQ(3, ReadFirmwareSignature(file, out, sizeof out));
    EXPECT_EQ(std::string("Signature\n\0line two\n\0line three\n", 32), std::string(out, 32));

    // A buffer too small for all three lines: each is cut, nothing is written past its end, and
    // the third, for which not even its zero byte is left, is not counted.
    char small[16];
    memset(small, 'x', sizeof small);
    EXPECT_EQ(2, ReadFirmwareSignature(file, small, 12));
    EXPECT_EQ(std::string("Signature\n\0", 11), std::string(small, 11));
    EXPECT_EQ('\0', small[11]);
    EXPECT_EQ('x', small[12]);
    fclose(file);
}

// The test program carries a version resource with known strings, so it serves as the sample file.
std::string ThisExecutable() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

TEST(FileVersionValue, ReadsTheStringBlockOrLeavesTheValue) {
    const std::string exe = ThisExecutable();
    CString value = "untouched";
    EXPECT_TRUE(ReadFileVersionValue(exe.c_str(), "FileVersion", value));
    EXPECT_STREQ("4.20.017", value);
    EXPECT_TRUE(ReadFileVersionValue(exe.c_str(), "ProductVersion", value));
    EXPECT_STREQ("4.20", value);
    // Set once for the three failures that follow: a name the resource lacks, a file that does not
    // exist, and a file without a version resource.
    value = "untouched";
    EXPECT_FALSE(ReadFileVersionValue(exe.c_str(), "CompanyName", value));
    EXPECT_FALSE(ReadFileVersionValue("C:\\no such file.exe", "FileVersion", value));
    support::TempFolder folder;
    ASSERT_TRUE(support::WriteFile(folder.File("plain.txt"), "no version here"));
    EXPECT_FALSE(ReadFileVersionValue(folder.File("plain.txt").c_str(), "FileVersion", value));
    EXPECT_STREQ("untouched", value);
}

}  // namespace
