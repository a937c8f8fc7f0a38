#pragma once

#include <vector>

#include "CObject.h"

// A growable array of untyped pointers, indexed from 0. It does not own what the pointers
// designate.
// Indexes given to GetAt, SetAt, ElementAt and operator[] must lie in [0, GetSize()).
class CPtrArray : public CObject {
    DECLARE_DYNAMIC(CPtrArray)

public:
    CPtrArray() = default;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // Grows with null elements or drops elements from the end.
    void SetSize(int nNewSize);

    void* GetAt(int nIndex) const;
    void SetAt(int nIndex, void* newElement);
    void*& ElementAt(int nIndex);
    void* operator[](int nIndex) const { return GetAt(nIndex); }
    void*& operator[](int nIndex) { return ElementAt(nIndex); }

    // Appends and returns the new element's index.
    int Add(void* newElement);
    // Inserts nCount copies before nIndex; an index past the end first grows the array with
    // null elements up to it. A negative index or count inserts nothing.
    void InsertAt(int nIndex, void* newElement, int nCount = 1);
    // Removes up to nCount elements from nIndex on; a range past the end is cut at
    // the end, and an index outside the array removes nothing.
    void RemoveAt(int nIndex, int nCount = 1);
    void RemoveAll() { m_data.clear(); }

private:
    std::vector<void*> m_data;
};
