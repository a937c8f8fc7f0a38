// A font (GDI object) that the object owns.
#pragma once
#include "CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    // A font of the face in nPointSize tenths of a point, sized for pDC's vertical resolution
    // (the screen's without one). FALSE when the object holds a font already or none was made.
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
