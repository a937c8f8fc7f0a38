#include "FirmwareSignature.h"

#include <cstring>

namespace {
constexpr long kSignatureStart = 1024;
constexpr size_t kLineLength = 512;  // a line of at most 511 characters
constexpr size_t kSignatureBuffer = 256;

// Appends one line with its zero byte, cut to what still fits; false, storing nothing, when not
// even its zero byte fits any more.
bool Store(const char* line, char*& out, size_t& left) {
    if (left == 0) return false;
    size_t length = strlen(line);
    if (length > left - 1) length = left - 1;
    memcpy(out, line, length);
    out[length] = '\0';
    out += length + 1;
    left -= length + 1;
    return true;
}
}  // namespace

int ReadFirmwareSignature(FILE* file, char* out, size_t outSize) {
    int stored = 0;
    size_t left = outSize;
    char line[kLineLength];
    int c = EOF;
    // An image that cannot be positioned there holds nothing there.
    if (fseek(file, kSignatureStart, SEEK_SET) == 0) {
        while ((c = fgetc(file)) != EOF && c != 'S') {
        }
    }
    if (c == 'S') {
        ungetc(c, file);
        memset(line, 0, sizeof line);
        if (!fgets(line, sizeof line, file)) {
            if (strlen(line) < strlen("signature")) fputs("We did not find the correct string!\n", stderr);
        } else {
            printf("%s", line);
            if (Store(line, out, left)) ++stored;
            for (int i = 0; i < 2; ++i) {
                memset(line, 0, sizeof line);
                if (!fgets(line, sizeof line, file)) continue;
                printf("  %s", line);
                if (Store(line, out, left)) ++stored;
            }
        }
    }
    fflush(stdout);
    return stored;
}

bool FirmwareVersionFromLines(const char* lines, size_t size, int stored, CString& version) {
    // The signature line itself names no version: the line after it does. Both lie in the buffer.
    if (stored < 2) return false;
    const size_t first = strnlen(lines, size);
    if (first + 1 >= size) return false;
    const char* second = lines + first + 1;
    CString text(second, static_cast<int>(strnlen(second, size - first - 1)));
    // The line end goes: the line feed, and a carriage return only when one stands before it.
    int feed = text.Find('\n');
    if (feed >= 0) {
        if (feed > 0 && text[feed - 1] == '\r') --feed;
        text = text.Left(feed);
    }
    version = text;
    return true;
}

bool ReadFirmwareVersion(const char* path, CString& version) {
    FILE* file = fopen(path, "rb");
    if (!file) return false;
    char lines[kSignatureBuffer] = {};
    int stored = ReadFirmwareSignature(file, lines, sizeof lines);
    fclose(file);
    return FirmwareVersionFromLines(lines, sizeof lines, stored, version);
}
