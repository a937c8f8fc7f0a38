/*
 * Implements the untyped pointer array on top of a vector. InsertAt may lengthen the array through
 * SetSize, and RemoveAt drops only the pointers, not what they designate.
 */
#include "CPtrArray.h"

#include <algorithm>
#include <cassert>

IMPLEMENT_DYNAMIC(CPtrArray, CObject)

void CPtrArray::SetSize(int nNewSize) { m_data.resize(static_cast<size_t>(std::max(nNewSize, 0))); }

void* CPtrArray::GetAt(int nIndex) const {
    assert(nIndex >= 0 && nIndex < GetSize());
    return m_data[static_cast<size_t>(nIndex)];
}

void CPtrArray::SetAt(int nIndex, void* newElement) { ElementAt(nIndex) = newElement; }

void*& CPtrArray::ElementAt(int nIndex) {
    // The check disappears when NDEBUG is defined, so callers must keep the index in range
    // themselves.
    assert(nIndex >= 0 && nIndex < GetSize());
    return m_data[static_cast<size_t>(nIndex)];
}

int CPtrArray::Add(void* newElement) {
    m_data.push_back(newElement);
    return GetUpperBound();
}

void CPtrArray::InsertAt(int nIndex, void* newElement, int nCount) {
    if (nIndex < 0 || nCount <= 0) {
        return;
    }
    if (nIndex > GetSize()) {
        SetSize(nIndex);
    }
    m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), newElement);
}

void CPtrArray::RemoveAt(int nIndex, int nCount) {
    if (nIndex < 0 || nIndex >= GetSize() || nCount <= 0) {
        return;
    }
    // Comparing with the remaining elements avoids adding a huge nCount to nIndex: size 4, nIndex
    // 1, nCount 9 becomes 3.
    nCount = std::min(nCount, GetSize() - nIndex);
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
}
