#pragma once

class CObject;

// What a class derived from CObject knows about itself at run time: its name, its base, and how
// to make an instance of it (classes declared with DECLARE_DYNCREATE). Every class implemented
// with IMPLEMENT_DYNAMIC or IMPLEMENT_DYNCREATE is registered under its name for FromName.
//
// The descriptors are constant-initialised and the registry is a list threaded through them
// whose head is constant-initialised too, so registration is safe in any order of static
// initialisation. A FromName call made during static initialisation sees only the classes whose
// translation units have been initialised so far; a class in a static library is registered only
// if the program links its object file (refers to something in it).
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)(); // null unless the class is dynamically creatable
    CRuntimeClass* m_pBaseClass;     // null for CObject
    CRuntimeClass* m_pNextClass;     // registry link, set at registration

    // A new instance on the heap, or null when the class is not dynamically creatable.
    CObject* CreateObject() const;
    // Whether this class is pBaseClass or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The registered class of that exact name, or null.
    static CRuntimeClass* FromName(const char* pszClassName);
};

// Links a class's descriptor into the registry; one static instance per implemented class.
struct CClassRegistration {
    explicit CClassRegistration(CRuntimeClass* pClass);
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                               \
public:                                                                                           \
    static CRuntimeClass class##class_name;                                                       \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                             \
    DECLARE_DYNAMIC(class_name)                                                                   \
    static CObject* CreateObject();

#define LUMARO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                        \
    constinit CRuntimeClass class_name::class##class_name = {                                     \
        #class_name, static_cast<int>(sizeof(class_name)), pfnNew,                                \
        RUNTIME_CLASS(base_class_name), nullptr};                                                 \
    static CClassRegistration lumaroRegistration_##class_name(RUNTIME_CLASS(class_name));         \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                            \
    LUMARO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                          \
    CObject* class_name::CreateObject() { return new class_name; }                                \
    LUMARO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)

// The root of the classes that know their runtime class. Not copyable: a derived class that
// wants copies says so itself.
class CObject {
public:
    virtual ~CObject() = default;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    virtual CRuntimeClass* GetRuntimeClass() const;
    // Whether this object's class is pClass or derives from it.
    bool IsKindOf(const CRuntimeClass* pClass) const;

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
};
