#pragma once

#include "CString.h"

// One decoded Q.931 information element as the tree view lists it. All five texts are empty
// until the decoder fills them.
class CIeRow {
public:
    CString m_strOffset;  // the element's first octet counted from the frame's first, "%04X"
    CString m_strId;      // identifier octet, "%02X"
    CString m_strLength;  // length octet "%02X"; "01" for a single-octet element
    CString m_strName;    // name left-aligned in 15 characters
    CString m_strValue;   // decoded value; empty when there is none
};
