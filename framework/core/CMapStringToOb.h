#pragma once

#include "CMap.h"
#include "CObject.h"
#include "CString.h"
#include "Position.h"

// String keys hash by the classic multiply-by-33 sum over their characters.
template <>
inline unsigned int HashKey<const CString&>(const CString& key) {
    unsigned int nHash = 0;
    for (const char* p = key; *p != '\0'; ++p) {
        nHash = (nHash << 5) + nHash + static_cast<unsigned char>(*p);
    }
    return nHash;
}

// A hash map from CString keys (case-sensitive) to CObject pointers, which it does not own.
// Buckets, iteration order and removal during iteration are those of CMap: 17 buckets unless
// InitHashTable says otherwise; the element just returned by GetNextAssoc may be removed.
class CMapStringToOb : public CObject {
    DECLARE_DYNAMIC(CMapStringToOb)

public:
    // The block size is accepted for compatibility; elements are allocated one at a time.
    explicit CMapStringToOb(int nBlockSize = 10) : m_map(nBlockSize) {}

    int GetCount() const { return m_map.GetCount(); }
    bool IsEmpty() const { return m_map.GetCount() == 0; }
    void InitHashTable(unsigned int nHashSize) { m_map.InitHashTable(nHashSize); }

    bool Lookup(const char* key, CObject*& rValue) const { return m_map.Lookup(key, rValue); }
    CObject*& operator[](const char* key) { return m_map[key]; }
    void SetAt(const char* key, CObject* newValue) { m_map.SetAt(key, newValue); }
    bool RemoveKey(const char* key) { return m_map.RemoveKey(key); }
    void RemoveAll() { m_map.RemoveAll(); }

    POSITION GetStartPosition() const { return m_map.GetStartPosition(); }
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, CObject*& rValue) const {
        m_map.GetNextAssoc(rNextPosition, rKey, rValue);
    }

private:
    CMap<CString, const CString&, CObject*, CObject*> m_map;
};
