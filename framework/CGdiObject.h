// A GDI object (bitmap, brush, font, pen ...) that the object owns: deleted with it unless
// detached.
#pragma once
#include <windows.h>

#include "CObject.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override { DeleteObject(); }

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    // Takes ownership of hObject; FALSE when the object holds one already.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Deletes the GDI object; FALSE when there was none.
    BOOL DeleteObject();
};
