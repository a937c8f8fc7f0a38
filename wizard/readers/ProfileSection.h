// One section of a private-profile (.ini) file, as a reader of it sees the file: keys read as
// text with a default, keys written as text.
#pragma once
#include "CString.h"

class ProfileSection {
public:
    virtual ~ProfileSection() = default;
    // The key's text, at most 255 characters; `fallback` when the key or the file is missing.
    virtual CString Read(const char* key, const char* fallback) = 0;
    virtual void Write(const char* key, const char* value) = 0;
};
