#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "CObject.h"
#include "Position.h"

// The hash of a map key. The default takes an integer, enumeration or pointer key's value shifted
// right by 4 (pointers are aligned, so their low bits say little). Any other key type, or a key
// that wants a better spread, needs an explicit specialisation, declared before any map with that
// ARG_KEY is used in the translation unit:
//     template <> inline unsigned int HashKey<unsigned int>(unsigned int key) { return key; }
template <class ARG_KEY>
inline unsigned int HashKey(ARG_KEY key) {
    using Key = std::remove_cvref_t<ARG_KEY>;
    if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
        return static_cast<unsigned int>(key) >> 4;
    } else if constexpr (std::is_pointer_v<Key>) {
        return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(key)) >> 4;
    } else {
        static_assert(sizeof(Key) == 0, "HashKey needs a specialisation for this key type");
    }
}

// A hash map from KEY to VALUE; ARG_KEY and ARG_VALUE are the types the members take them as
// (`const CString&`, `unsigned int`). Keys are compared with ==.
//
// A key lives in bucket HashKey(key) % the hash table size (17 unless InitHashTable says
// otherwise). Iteration with GetStartPosition/GetNextAssoc visits every element exactly once,
// bucket 0 first, and within a bucket the most recently added key first.
//
// GetNextAssoc returns an element and moves the position on to the next one, so the element just
// returned may be removed (RemoveKey) and the iteration continued. Any other removal or any
// addition during an iteration leaves the position undefined.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    // The block size is accepted for compatibility; elements are allocated one at a time.
    explicit CMap([[maybe_unused]] int nBlockSize = 10) {}
    ~CMap() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }

    // Sets the number of buckets (a prime suits the modulo). Elements already in the map are
    // rehashed into the new table. A size of 0 is ignored.
    void InitHashTable(unsigned int nHashSize) {
        if (nHashSize == 0) {
            return;
        }
        std::vector<CAssoc*> oldTable;
        oldTable.swap(m_table);
        m_nHashTableSize = nHashSize;
        m_table.assign(nHashSize, nullptr);
        for (CAssoc* pAssoc : oldTable) {
            while (pAssoc != nullptr) {
                CAssoc* pNext = pAssoc->pNext;
                CAssoc*& pHead = m_table[pAssoc->nHashValue % m_nHashTableSize];
                pAssoc->pNext = pHead;
                pHead = pAssoc;
                pAssoc = pNext;
            }
        }
    }

    bool Lookup(ARG_KEY key, VALUE& rValue) const {
        const CAssoc* pAssoc = FindAssoc(key);
        if (pAssoc == nullptr) {
            return false;
        }
        rValue = pAssoc->value;
        return true;
    }

    // The value stored under key; a key not yet in the map is added with a value-initialised
    // VALUE (null for pointers).
    VALUE& operator[](ARG_KEY key) {
        if (CAssoc* pAssoc = FindAssoc(key)) {
            return pAssoc->value;
        }
        if (m_table.empty()) {
            m_table.assign(m_nHashTableSize, nullptr);
        }
        const unsigned int nHashValue = HashKey<ARG_KEY>(key);
        CAssoc*& pHead = m_table[nHashValue % m_nHashTableSize];
        pHead = new CAssoc{pHead, nHashValue, KEY(key), VALUE()};
        ++m_nCount;
        return pHead->value;
    }

    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    // Whether key was in the map.
    bool RemoveKey(ARG_KEY key) {
        if (m_table.empty()) {
            return false;
        }
        for (CAssoc** ppAssoc = &m_table[HashKey<ARG_KEY>(key) % m_nHashTableSize];
             *ppAssoc != nullptr; ppAssoc = &(*ppAssoc)->pNext) {
            if ((*ppAssoc)->key == key) {
                CAssoc* pAssoc = *ppAssoc;
                *ppAssoc = pAssoc->pNext;
                delete pAssoc;
                --m_nCount;
                return true;
            }
        }
        return false;
    }

    // Empties the map; the hash table size stays.
    void RemoveAll() {
        for (CAssoc* pAssoc : m_table) {
            while (pAssoc != nullptr) {
                CAssoc* pNext = pAssoc->pNext;
                delete pAssoc;
                pAssoc = pNext;
            }
        }
        m_table.clear();
        m_nCount = 0;
    }

    // The first element's position, or null for an empty map.
    POSITION GetStartPosition() const { return FirstInBucketsFrom(0); }

    // Returns the element at rNextPosition and sets rNextPosition to the next one (null after
    // the last).
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
        const CAssoc* pAssoc = reinterpret_cast<const CAssoc*>(rNextPosition);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
        rNextPosition = pAssoc->pNext != nullptr
                            ? ToPosition(pAssoc->pNext)
                            : FirstInBucketsFrom(pAssoc->nHashValue % m_nHashTableSize + 1);
    }

private:
    struct CAssoc {
        CAssoc* pNext;
        unsigned int nHashValue;
        KEY key;
        VALUE value;
    };

    static POSITION ToPosition(CAssoc* pAssoc) { return reinterpret_cast<POSITION>(pAssoc); }

    CAssoc* FindAssoc(ARG_KEY key) const {
        if (m_table.empty()) {
            return nullptr;
        }
        for (CAssoc* pAssoc = m_table[HashKey<ARG_KEY>(key) % m_nHashTableSize]; pAssoc != nullptr;
             pAssoc = pAssoc->pNext) {
            if (pAssoc->key == key) {
                return pAssoc;
            }
        }
        return nullptr;
    }

    POSITION FirstInBucketsFrom(std::size_t nBucket) const {
        for (; nBucket < m_table.size(); ++nBucket) {
            if (m_table[nBucket] != nullptr) {
                return ToPosition(m_table[nBucket]);
            }
        }
        return nullptr;
    }

    std::vector<CAssoc*> m_table; // bucket heads; empty until the first element or InitHashTable
    unsigned int m_nHashTableSize = 17;
    int m_nCount = 0;
};
