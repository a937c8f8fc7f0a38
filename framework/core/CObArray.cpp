/*
 * Implements the indexed access, growth and removal of an array of object pointers. Single-element
 * access requires a valid index, while insertion and removal ignore unusable arguments.
 */
#include "CObArray.h"

#include <algorithm>
#include <cassert>

IMPLEMENT_DYNAMIC(CObArray, CObject)

void CObArray::SetSize(int nNewSize) { m_data.resize(static_cast<size_t>(std::max(nNewSize, 0))); }

CObject* CObArray::GetAt(int nIndex) const {
    assert(nIndex >= 0 && nIndex < GetSize());
    return m_data[static_cast<size_t>(nIndex)];
}

void CObArray::SetAt(int nIndex, CObject* newElement) { ElementAt(nIndex) = newElement; }

CObject*& CObArray::ElementAt(int nIndex) {
    assert(nIndex >= 0 && nIndex < GetSize());
    return m_data[static_cast<size_t>(nIndex)];
}

int CObArray::Add(CObject* newElement) {
    m_data.push_back(newElement);
    return GetUpperBound();
}

void CObArray::InsertAt(int nIndex, CObject* newElement, int nCount) {
    if (nIndex < 0 || nCount <= 0) {
        return;
    }
    // The insertion point must lie within the array: with size 2 and nIndex 5, null elements fill
    // 2 to 4 first.
    if (nIndex > GetSize()) {
        SetSize(nIndex);
    }
    m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), newElement);
}

void CObArray::RemoveAt(int nIndex, int nCount) {
    if (nIndex < 0 || nIndex >= GetSize() || nCount <= 0) {
        return;
    }
    // Limiting the count first keeps the end in range: size 5, nIndex 3, nCount 10 removes 2.
    nCount = std::min(nCount, GetSize() - nIndex);
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
}
