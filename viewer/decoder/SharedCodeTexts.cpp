/*
 * Builds one CString per table row, so an index serves both; the table is viewed, not copied, and
 * must outlive the object.
 */
#include "SharedCodeTexts.h"

SharedCodeTexts::SharedCodeTexts(std::span<const CodeTextEntry> table) : m_table(table) {
    m_texts.reserve(table.size());
    for (const CodeTextEntry& entry : table) {
        m_texts.emplace_back(entry.text);
    }
}

// A linear search in which the first row wins when a code occurs twice.
const CString* SharedCodeTexts::Find(int nCode) const {
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        if (m_table[i].code == nCode) {
            return &m_texts[i];
        }
    }
    return nullptr;
}
