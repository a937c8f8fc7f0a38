// A string of the program's string table as a value, for the message boxes' texts and captions.
#pragma once
#include "AfxGlobals.h"
#include "CString.h"

inline CString StringText(unsigned int id) {
    CString text;
    AfxLoadString(id, text);
    return text;
}
