#pragma once

#include "CObArray.h"
#include "CPtrArray.h"

// A CObArray or CPtrArray (BASE_CLASS) whose elements are of the pointer type TYPE. Elements are
// read by value and written with SetAt: there is no TYPE& into the untyped storage, so
// `array[i] = p` does not compile (use SetAt(i, p)). ElementAt is the base's, untyped.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
public:
    TYPE GetAt(int nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, TYPE newElement) { BASE_CLASS::SetAt(nIndex, newElement); }
    int Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    void InsertAt(int nIndex, TYPE newElement, int nCount = 1) {
        BASE_CLASS::InsertAt(nIndex, newElement, nCount);
    }
};
