#include "CFont.h"

#include "CDC.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC) {
    if (m_hObject) return FALSE;
    HDC hScreen = nullptr;
    HDC hDC = pDC ? pDC->m_hDC : nullptr;
    if (!hDC) hDC = hScreen = ::GetDC(nullptr);
    LOGFONTA lf = {};
    // Tenths of a point to pixels: 720 tenths make an inch. A negative height asks for the
    // character height, without the internal leading.
    lf.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 720);
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, lpszFaceName ? lpszFaceName : "", LF_FACESIZE);
    if (hScreen) ::ReleaseDC(nullptr, hScreen);
    return Attach(::CreateFontIndirectA(&lf));
}
