#pragma once

#include <span>

// One entry of a code-to-text table: every mapping of a protocol code to its text is a static
// table of these, searched by CodeText below.
struct CodeTextEntry {
    int code;
    const char* text;
};

// One entry of a table that names ranges of codes (first to last, both included).
struct CodeRangeEntry {
    int first;
    int last;
    const char* text;
};

// The text of `code` in `table`, or nullptr when the table does not hold the code; the caller
// supplies the text for codes outside the table.
const char* CodeText(std::span<const CodeTextEntry> table, int code);

// The text of the range of `table` that holds `code`, or nullptr when none does.
const char* CodeRangeText(std::span<const CodeRangeEntry> table, int code);
