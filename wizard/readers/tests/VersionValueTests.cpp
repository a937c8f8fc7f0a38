// The copy of a version value into a row's 256-byte buffer, from a version block made by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "VersionValue.h"

TEST(VersionValue, IsReadFromTheBlockOnlyAndCutTo255Characters) {
    struct Case {
        const char* name;
        std::string block;  // the whole version block, without any zero byte behind it
        size_t offset;      // where the value starts
        size_t reported;    // the length the version API reported
        bool found;
        std::string text;
    };
    const std::string big(300, '7');
    const Case cases[] = {
        {"a value with its zero byte", std::string("..4.20.017\0", 11), 2, 9, true, "4.20.017"},
        {"a length without the zero byte", "..4.20.017", 2, 8, true, "4.20.017"},
        {"the value ends at its first zero byte", std::string("..4.20\0xyz", 10), 2, 8, true, "4.20"},
        // A corrupt block: the API says 0, and nothing behind the value ends it.
        {"length 0", "..4.20.017", 2, 0, true, ""},
        {"length beyond the end of the block", "..4.20.017", 2, 200, true, "4.20.017"},
        {"a value longer than the row", ".." + big, 2, 301, true, big.substr(0, 255)},
        {"a value that starts behind the block", "..4.20", 7, 4, false, "untouched"},
    };
    for (const auto& c : cases) {
        // Exactly the block's bytes, so that any read past its end is seen.
        std::unique_ptr<char[]> block(new char[c.block.size()]);
        std::memcpy(block.get(), c.block.data(), c.block.size());
        CString text = "untouched";
        EXPECT_EQ(c.found,
                  VersionValueText(block.get(), c.block.size(), block.get() + c.offset, c.reported, text))
            << c.name;
        EXPECT_EQ(c.text, std::string(text)) << c.name;
    }
}
