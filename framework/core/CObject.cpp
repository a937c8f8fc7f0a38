/*
 * Links class descriptors into one list and answers type questions from them. Static registration
 * objects push descriptors at the list's head, and FromName searches that list. IsKindOf instead
 * starts at the object's virtual GetRuntimeClass and follows base links.
 */
#include "CObject.h"

#include <cstring>

namespace {

// Head of the registry list; constant-initialised, so valid before any registration runs.
constinit CRuntimeClass* g_pFirstClass = nullptr;

} // namespace

CClassRegistration::CClassRegistration(CRuntimeClass* pClass) {
    // Each descriptor may be registered only once, since linking it again would make the list
    // circular.
    pClass->m_pNextClass = g_pFirstClass;
    g_pFirstClass = pClass;
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass) {
        if (pClass == pBaseClass) {
            return true;
        }
    }
    return false;
}

CRuntimeClass* CRuntimeClass::FromName(const char* pszClassName) {
    if (pszClassName == nullptr) {
        return nullptr;
    }
    for (CRuntimeClass* pClass = g_pFirstClass; pClass != nullptr; pClass = pClass->m_pNextClass) {
        // The newest registration comes first, so it wins if two classes share a name.
        if (std::strcmp(pClass->m_lpszClassName, pszClassName) == 0) {
            return pClass;
        }
    }
    return nullptr;
}

// Written out because the macro needs a base class; the null base ends IsDerivedFrom's walk.
constinit CRuntimeClass CObject::classCObject = {
    "CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr, nullptr};
static CClassRegistration lumaroRegistration_CObject(RUNTIME_CLASS(CObject));

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

bool CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
