#include "TraceText.h"

#include <string>

namespace {

constexpr int kFirstColumn = 26;
constexpr int kLineEnd = 80;
constexpr int kTabWidth = 8;

}  // namespace

CString RenderTraceText(std::span<const std::uint8_t> payload) {
    // Rendered aside and taken into the text at once, which then holds no room to spare.
    std::string strText;
    if (payload.empty()) {
        return CString();
    }
    int nColumn = kFirstColumn;
    bool bLineOpen = false;
    for (const std::uint8_t byte : payload) {
        if (byte == '\t') {
            do {
                strText += ' ';
                ++nColumn;
            } while (nColumn % kTabWidth != 0);
        } else {
            strText += (byte >= 0x20 && byte <= 0x7E) ? static_cast<char>(byte) : '.';
            ++nColumn;
        }
        bLineOpen = true;
        if (nColumn >= kLineEnd) {
            strText += '\n';
            nColumn = 0;
            bLineOpen = false;
        }
    }
    // The last line ends with a line feed; a line that the column limit has just ended has it.
    if (bLineOpen) {
        strText += '\n';
    }
    return CString(strText.data(), static_cast<int>(strText.size()));
}
