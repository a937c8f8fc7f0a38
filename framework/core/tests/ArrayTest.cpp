/*
 * Checks the pointer arrays by storing addresses of local objects and reading them back. The table
 * of edits goes through Indexes, which turns addresses into small numbers that can be compared as
 * a list; the other tests compare pointers, or a number inside the object pointed to. The objects
 * belong to the tests, so the arrays must never delete what they hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CObArray.h"
#include "CPtrArray.h"
#include "CTypedPtrArray.h"

namespace {

// The array's elements as indexes into `items` (-1 for a null or foreign element).
std::vector<int> Indexes(const CPtrArray& array, const std::vector<int>& items) {
    std::vector<int> result;
    for (int i = 0; i < array.GetSize(); ++i) {
        int index = -1;
        for (size_t j = 0; j < items.size(); ++j) {
            // Addresses are compared, not values: the ints are all zero, and only their place in
            // `items` tells them apart.
            if (array[i] == &items[j]) {
                index = static_cast<int>(j);
            }
        }
        result.push_back(index);
    }
    return result;
}

TEST(PtrArray, InsertAtAndRemoveAt) {
    std::vector<int> items(4);
    // Each case starts from the elements 0, 1, 2; `p` is element 3.
    const struct {
        const char* what;
        void (*edit)(CPtrArray& array, void* p);
        // Uses the numbering of Indexes: inserting at 5 into three elements leaves nulls at 3 and
        // 4, which read as -1.
        std::vector<int> expected;
    } cases[] = {
        {"insert at front", [](CPtrArray& a, void* p) { a.InsertAt(0, p); }, {3, 0, 1, 2}},
        {"insert twice in the middle", [](CPtrArray& a, void* p) { a.InsertAt(1, p, 2); },
         {0, 3, 3, 1, 2}},
        {"insert at the end", [](CPtrArray& a, void* p) { a.InsertAt(3, p); }, {0, 1, 2, 3}},
        {"insert past the end grows with nulls", [](CPtrArray& a, void* p) { a.InsertAt(5, p); },
         {0, 1, 2, -1, -1, 3}},
        {"remove from the middle", [](CPtrArray& a, void*) { a.RemoveAt(1); }, {0, 2}},
        {"remove a run", [](CPtrArray& a, void*) { a.RemoveAt(0, 2); }, {2}},
        {"remove past the end is cut", [](CPtrArray& a, void*) { a.RemoveAt(1, 9); }, {0}},
        {"remove outside removes nothing",
         [](CPtrArray& a, void*) {
             // With three elements, 3 is the first index past the end.
             a.RemoveAt(3);
             a.RemoveAt(-1);
         },
         {0, 1, 2}},
        {"remove all", [](CPtrArray& a, void*) { a.RemoveAll(); }, {}},
    };
    for (const auto& c : cases) {
        CPtrArray array;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(array.Add(&items[static_cast<size_t>(i)]), i);
        }
        c.edit(array, &items[3]);
        EXPECT_EQ(Indexes(array, items), c.expected) << c.what;
        EXPECT_EQ(array.GetUpperBound(), array.GetSize() - 1) << c.what;
    }
}

TEST(ObArray, SetSizeAndElementAccess) {
    CObArray array;
    EXPECT_EQ(array.GetUpperBound(), -1);
    array.SetSize(3);
    ASSERT_EQ(array.GetCount(), 3);
    EXPECT_EQ(array[2], nullptr);

    CObArray other;
    array.SetAt(0, &other);
    array[1] = &array;
    // The three writes use SetAt, the reference from operator[] and the reference from ElementAt.
    array.ElementAt(2) = &other;
    EXPECT_EQ(array.GetAt(0), &other);
    EXPECT_EQ(array.GetAt(1), &array);
    EXPECT_EQ(array.GetAt(2), &other);

    array.SetSize(1);
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array[0], &other);
    EXPECT_TRUE(array.IsKindOf(RUNTIME_CLASS(CObArray)));
}

class CTestLine : public CObject {
public:
    // The number belongs to the derived class, so it can be read only through the element type
    // that the typed array casts back to.
    explicit CTestLine(int n) : m_nNumber(n) {}
    int m_nNumber;
};

TEST(TypedPtrArray, HandsOutTheElementType) {
    CTypedPtrArray<CObArray, CTestLine*> lines;
    CTestLine first(1), second(2), third(3);
    lines.Add(&first);
    lines.Add(&third);
    // Put between the two added before, so the numbers run 1, 2, 3 and element i holds i + 1.
    lines.InsertAt(1, &second);
    ASSERT_EQ(lines.GetSize(), 3);
    for (int i = 0; i < lines.GetSize(); ++i) {
        EXPECT_EQ(lines[i]->m_nNumber, i + 1);
        EXPECT_EQ(lines.GetAt(i)->m_nNumber, i + 1);
    }
    lines.SetAt(0, &third);
    lines.RemoveAt(2);
    EXPECT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0]->m_nNumber, 3);

    int a = 7;
    CTypedPtrArray<CPtrArray, int*> numbers;
    numbers.Add(&a);
    EXPECT_EQ(*numbers[0], 7);
}

} // namespace
