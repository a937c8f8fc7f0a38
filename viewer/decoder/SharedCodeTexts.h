#pragma once

#include "CString.h"
#include "CodeText.h"

#include <span>
#include <vector>

// The texts of a code-to-text table as CStrings built once, so that every record that shows one
// of them shares its text instead of holding a copy.
class SharedCodeTexts {
public:
    explicit SharedCodeTexts(std::span<const CodeTextEntry> table);

    // The text of nCode, or nullptr when the table does not hold the code.
    const CString* Find(int nCode) const;

private:
    std::span<const CodeTextEntry> m_table;
    std::vector<CString> m_texts;  // in the table's order
};
