/*
 * Checks the runtime class information that the DECLARE and IMPLEMENT macros attach to CObject
 * classes: ancestry, creation through a class record and search by name. DECLARE goes in the class
 * body and IMPLEMENT, which names the base class, at file scope. The tests compare the addresses
 * of the records that RUNTIME_CLASS yields. CreateObject hands ownership to its caller, so a
 * created object goes straight into a unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CObject.h"

namespace {

// A three-level hierarchy: the root only knows its class, the others can be created by name.
class CTestDevice : public CObject {
    DECLARE_DYNAMIC(CTestDevice)
};

class CTestAdapter : public CTestDevice {
    DECLARE_DYNCREATE(CTestAdapter)

public:
    // Not zero, so that a test can tell a constructed object from zeroed memory.
    int m_nLines = 2;
};

class CTestPciAdapter : public CTestAdapter {
    DECLARE_DYNCREATE(CTestPciAdapter)
};

class CTestUnrelated : public CObject {
    DECLARE_DYNCREATE(CTestUnrelated)
};

} // namespace

// The base named in each macro is the link that IsKindOf climbs, so it has to agree with the base
// in the class declaration.
IMPLEMENT_DYNAMIC(CTestDevice, CObject)
IMPLEMENT_DYNCREATE(CTestAdapter, CTestDevice)
IMPLEMENT_DYNCREATE(CTestPciAdapter, CTestAdapter)
IMPLEMENT_DYNCREATE(CTestUnrelated, CObject)

namespace {

TEST(RuntimeClass, IsKindOfFollowsTheHierarchy) {
    CTestDevice device;
    CTestAdapter adapter;
    CTestPciAdapter pciAdapter;
    CTestUnrelated unrelated;
    // The rows try both directions: an object is of its own class and its ancestors' classes, but
    // not of a derived class or of another branch.
    const struct {
        const CObject* object;
        const CRuntimeClass* pClass;
        bool expected;
        const char* what;
    } cases[] = {
        {&pciAdapter, RUNTIME_CLASS(CTestPciAdapter), true, "pci is pci"},
        {&pciAdapter, RUNTIME_CLASS(CTestAdapter), true, "pci is adapter"},
        {&pciAdapter, RUNTIME_CLASS(CTestDevice), true, "pci is device"},
        {&pciAdapter, RUNTIME_CLASS(CObject), true, "pci is object"},
        {&pciAdapter, RUNTIME_CLASS(CTestUnrelated), false, "pci is not unrelated"},
        {&adapter, RUNTIME_CLASS(CTestPciAdapter), false, "adapter is not pci"},
        {&adapter, RUNTIME_CLASS(CTestDevice), true, "adapter is device"},
        {&device, RUNTIME_CLASS(CTestAdapter), false, "device is not adapter"},
        {&device, RUNTIME_CLASS(CObject), true, "device is object"},
        {&unrelated, RUNTIME_CLASS(CTestDevice), false, "unrelated is not device"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.object->IsKindOf(c.pClass), c.expected) << c.what;
    }
    // Through a base pointer the most derived class answers.
    const CObject* pObject = &pciAdapter;
    EXPECT_EQ(pObject->GetRuntimeClass(), RUNTIME_CLASS(CTestPciAdapter));
    EXPECT_STREQ(pObject->GetRuntimeClass()->m_lpszClassName, "CTestPciAdapter");
    // Asks the same of two class records without an object; swapping them, as in the next check,
    // turns the answer round.
    EXPECT_TRUE(RUNTIME_CLASS(CTestPciAdapter)->IsDerivedFrom(RUNTIME_CLASS(CTestDevice)));
    EXPECT_FALSE(RUNTIME_CLASS(CTestDevice)->IsDerivedFrom(RUNTIME_CLASS(CTestPciAdapter)));
}

TEST(RuntimeClass, CreateObjectMakesTheDynCreateClassesOnly) {
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CTestPciAdapter)->CreateObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetRuntimeClass(), RUNTIME_CLASS(CTestPciAdapter));
    // Must hold before the static_cast below, which does no check of its own at run time.
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CTestAdapter)));
    EXPECT_EQ(static_cast<CTestAdapter*>(pObject.get())->m_nLines, 2); // constructed, not raw

    // A class without DYNCREATE has no function to make an object, so the result is null.
    EXPECT_EQ(RUNTIME_CLASS(CTestDevice)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

TEST(RuntimeClass, FromNameFindsRegisteredClasses) {
    // Names must match in full and in case: "CTestPci" is only the beginning of a registered name.
    // A null name is accepted and finds nothing.
    const struct {
        const char* name;
        const CRuntimeClass* expected;
    } cases[] = {
        {"CTestDevice", RUNTIME_CLASS(CTestDevice)},
        {"CTestAdapter", RUNTIME_CLASS(CTestAdapter)},
        {"CTestPciAdapter", RUNTIME_CLASS(CTestPciAdapter)},
        {"CObject", RUNTIME_CLASS(CObject)},
        {"CTestPci", nullptr},
        {"ctestadapter", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CRuntimeClass::FromName(c.name), c.expected) << (c.name ? c.name : "(null)");
    }
    // The whole path from a name to an object, without naming the type in the creation call.
    std::unique_ptr<CObject> pObject(CRuntimeClass::FromName("CTestAdapter")->CreateObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetRuntimeClass(), RUNTIME_CLASS(CTestAdapter));
}

} // namespace
