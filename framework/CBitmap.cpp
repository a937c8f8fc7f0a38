/*
 * Loads a bitmap resource by number or name into an object that must not hold one yet.
 */
#include "CBitmap.h"

#include "AfxGlobals.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    return LoadBitmap(MAKEINTRESOURCEA(nIDResource));
}

BOOL CBitmap::LoadBitmap(const char* lpszResourceName) {
    if (m_hObject) return FALSE;
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName));
}
