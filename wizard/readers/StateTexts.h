// Fixed texts of the driver's line, layer 1, layer 2 and layer 3 states.
#pragma once
#include "CString.h"

struct CodeText {
    int code;
    const char* text;
};

// The text of `code` in a table, or `otherwise` when the table lacks it.
template <int N>
const char* LookupText(const CodeText (&table)[N], int code, const char* otherwise) {
    for (const CodeText& row : table) {
        if (row.code == code) return row.text;
    }
    return otherwise;
}

const char* LineStateText(int lineState);
const char* L1ActivationStateText(int state);
const char* L2LinkStateText(int state);
const char* L3LinkStateText(int state);

// The texts of the state's low byte.
void GetL2LinkStateString(int state, CString& text);
void GetL3LinkStateString(int state, CString& text);
