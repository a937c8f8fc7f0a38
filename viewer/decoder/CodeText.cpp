/*
 * Searches the code tables from front to back, so the first match counts where entries repeat a
 * code or ranges overlap.
 */
#include "CodeText.h"

const char* CodeText(std::span<const CodeTextEntry> table, int code) {
    for (const CodeTextEntry& entry : table) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return nullptr;
}

const char* CodeRangeText(std::span<const CodeRangeEntry> table, int code) {
    for (const CodeRangeEntry& entry : table) {
        if (code >= entry.first && code <= entry.last) {
            return entry.text;
        }
    }
    return nullptr;
}
