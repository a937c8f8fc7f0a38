/*
 * Checks the two hash maps through their public calls: the string-to-object map by counting what
 * an iteration returns, the CMap template by comparing the exact order in which keys come out. The
 * order checks rest on the HashKey specialization below, which turns bucket numbers into plain
 * arithmetic and has to stand before the first use of CMap with unsigned int keys. VisitCounts and
 * IterationOrder walk a map the same way and check each value as they go, so a key paired with the
 * wrong value fails during the walk.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CMap.h"
#include "CMapStringToOb.h"

// Keys that are their own hash, so that a key's bucket is key % the table size.
template <>
inline unsigned int HashKey<unsigned int>(unsigned int key) {
    return key;
}

namespace {

class CTestItem : public CObject {};

// How often an iteration over the map returned each key, and whether the values came with them.
std::map<std::string, int> VisitCounts(const CMapStringToOb& map, const CObject* expectedValue) {
    // Counting per key separates the two possible faults: a missed key makes the result smaller, a
    // repeated one gives a count above 1.
    std::map<std::string, int> counts;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        CString key;
        CObject* value = nullptr;
        // Moves pos to the following element, or to null after the last one, which is why the loop
        // header has no step of its own.
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(value, expectedValue) << key;
        ++counts[std::string(key)];
    }
    return counts;
}

std::string KeyName(int i) { return "Key" + std::to_string(i); }

TEST(MapStringToOb, IterationVisitsEveryElementOnce) {
    // Fewer elements than buckets, as many, and many more (long bucket chains).
    for (int count : {0, 1, 17, 500}) {
        CMapStringToOb map;
        CTestItem item;
        for (int i = 0; i < count; ++i) {
            map.SetAt(KeyName(i).c_str(), &item);
        }
        // With count 0 there is no "Key0", so this call adds the first element, and the expected
        // count is 1 instead of 0.
        map.SetAt(count > 0 ? "Key0" : "Key", &item); // setting an existing key adds nothing
        ASSERT_EQ(map.GetCount(), count > 0 ? count : 1);
        const auto counts = VisitCounts(map, &item);
        EXPECT_EQ(static_cast<int>(counts.size()), map.GetCount()) << count;
        for (const auto& [key, visits] : counts) {
            EXPECT_EQ(visits, 1) << key;
        }
    }
}

TEST(MapStringToOb, LookupSetAtAndRemoveKey) {
    CMapStringToOb map(20);
    EXPECT_TRUE(map.IsEmpty());
    CTestItem a, b;
    map.SetAt("ST", &a);
    map["U"] = &b;
    // The subscript adds a missing key with a null value, so merely asking for "new" brings the
    // count to 3.
    CObject*& created = map["new"];
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(map.GetCount(), 3);

    CObject* value = nullptr;
    ASSERT_TRUE(map.Lookup("ST", value));
    EXPECT_EQ(value, &a);
    EXPECT_FALSE(map.Lookup("st", value)); // keys are case-sensitive
    map.SetAt("ST", &b);
    ASSERT_TRUE(map.Lookup(CString("ST"), value));
    EXPECT_EQ(value, &b);

    EXPECT_TRUE(map.RemoveKey("U"));
    EXPECT_FALSE(map.RemoveKey("U"));
    EXPECT_FALSE(map.Lookup("U", value));
    // Three elements less "U" leaves "ST" and "new"; the second, failed removal must not lower the
    // count again.
    EXPECT_EQ(map.GetCount(), 2);

    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map.SetAt("again", &a); // usable after RemoveAll
    EXPECT_TRUE(map.Lookup("again", value));
}

TEST(MapStringToOb, RemovingTheReturnedElementDuringIteration) {
    CMapStringToOb map;
    map.InitHashTable(7); // long chains, so removals hit the middle of buckets too
    CTestItem item;
    for (int i = 0; i < 100; ++i) {
        map.SetAt(KeyName(i).c_str(), &item);
    }
    std::map<std::string, int> visits;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        CString key;
        CObject* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        ++visits[std::string(key)];
        // Mid(3) drops the "Key" prefix: "Key43" gives 43, 43 % 3 is 1, so it is removed; "Key42"
        // stays. The removal is allowed here because pos has already moved on to the next element.
        if (std::stoi(std::string(key.Mid(3))) % 3 != 0) {
            EXPECT_TRUE(map.RemoveKey(key));
        }
    }
    EXPECT_EQ(visits.size(), 100u);
    for (const auto& [key, n] : visits) {
        EXPECT_EQ(n, 1) << key;
    }
    // The multiples of 3 from 0 to 99 remain: 0, 3, ... 99, which makes 34.
    EXPECT_EQ(map.GetCount(), 34);
    for (int i = 0; i < 100; ++i) {
        CObject* value = nullptr;
        EXPECT_EQ(map.Lookup(KeyName(i).c_str(), value), i % 3 == 0) << i;
    }
}

TEST(MapStringToOb, InitHashTableKeepsElementsAlreadyThere) {
    CMapStringToOb map;
    CTestItem item;
    for (int i = 0; i < 40; ++i) {
        map.SetAt(KeyName(i).c_str(), &item);
    }
    // A new table size changes the buckets of the keys, so the 40 elements have to be filed again
    // for iteration and Lookup to find them.
    map.InitHashTable(101);
    EXPECT_EQ(map.GetCount(), 40);
    EXPECT_EQ(VisitCounts(map, &item).size(), 40u);
    CObject* value = nullptr;
    EXPECT_TRUE(map.Lookup("Key39", value));
}

using CNumberMap = CMap<unsigned int, unsigned int, int, int>;

std::vector<unsigned int> IterationOrder(const CNumberMap& map) {
    std::vector<unsigned int> keys;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        unsigned int key = 0;
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        // Callers must store ten times the key as its value; a map filled otherwise fails here.
        EXPECT_EQ(value, static_cast<int>(key) * 10) << key;
        keys.push_back(key);
    }
    return keys;
}

// Keys added in this order; with HashKey(key) == key the bucket is key % table size.
const unsigned int kKeys[] = {20, 3, 37, 16, 0, 17, 5, 34};

TEST(Map, IteratesInBucketOrderOfTheCustomHash) {
    // Example with 7 buckets: 37 and 16 both leave remainder 2, and 16 was added later, so 16
    // comes out before 37.
    const struct {
        unsigned int tableSize; // 0: the default
        std::vector<unsigned int> expected;
    } cases[] = {
        // 17 buckets: 0 {0, 17, 34}, 3 {20, 3, 37}, 5 {5}, 16 {16}; newest first in a bucket.
        {0, {34, 17, 0, 37, 3, 20, 5, 16}},
        {17, {34, 17, 0, 37, 3, 20, 5, 16}},
        // 7 buckets: 0 {0}, 2 {37, 16}, 3 {3, 17}, 5 {5}, 6 {20, 34}.
        {7, {0, 16, 37, 17, 3, 5, 34, 20}},
    };
    for (const auto& c : cases) {
        CNumberMap map;
        // Size 0 leaves InitHashTable uncalled. The first two rows expect the same order, which
        // ties the default table to 17 buckets.
        if (c.tableSize != 0) {
            map.InitHashTable(c.tableSize);
        }
        for (unsigned int key : kKeys) {
            map[key] = static_cast<int>(key) * 10;
        }
        EXPECT_EQ(IterationOrder(map), c.expected) << "table size " << c.tableSize;
    }
}

TEST(Map, LookupAndRemovalKeepTheOrderOfTheRest) {
    CNumberMap map;
    for (unsigned int key : kKeys) {
        map.SetAt(key, static_cast<int>(key) * 10);
    }
    EXPECT_TRUE(map.RemoveKey(17)); // middle of bucket 0
    EXPECT_TRUE(map.RemoveKey(5));  // alone in bucket 5
    EXPECT_TRUE(map.RemoveKey(20)); // end of bucket 3
    // 51 % 17 is 0, so the search reaches the chain 34, 0 and has to compare keys there; a
    // matching bucket alone must not count as a hit.
    EXPECT_FALSE(map.RemoveKey(51)); // bucket 0, absent
    EXPECT_FALSE(map.RemoveKey(4));  // empty bucket
    EXPECT_EQ(map.GetCount(), 5);
    EXPECT_EQ(IterationOrder(map), (std::vector<unsigned int>{34, 0, 37, 3, 16}));

    int value = 0;
    EXPECT_TRUE(map.Lookup(37, value));
    EXPECT_EQ(value, 370);
    EXPECT_FALSE(map.Lookup(20, value));
    EXPECT_FALSE(CNumberMap().Lookup(0, value)); // nothing allocated yet

    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

} // namespace
