/*
 * Wraps a common-control image list so that one CImageList owns one HIMAGELIST. Both Create
 * overloads pass their new handle to Attach, which stores it and enters it in a map shared by all
 * objects. Detach undoes both steps, and DeleteImageList destroys the handle that Detach returns.
 * FromHandlePermanent reads the map to get from a handle back to its object.
 */
#include "CImageList.h"

#include <unordered_map>

#include "AfxGlobals.h"
#include "CBitmap.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {
// The lists the program's CImageList objects hold, for FromHandlePermanent.
std::unordered_map<HIMAGELIST, CImageList*>& ImageListMap() {
    static std::unordered_map<HIMAGELIST, CImageList*> map;
    return map;
}
}  // namespace

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    InitCommonControls();
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    InitCommonControls();
    return Attach(ImageList_LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nBitmapID), cx, nGrow, crMask,
                                       IMAGE_BITMAP, 0));
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    // A missing mask becomes a null handle, but pbmImage is dereferenced and must not be null.
    return ImageList_Add(m_hImageList, *pbmImage, pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    return ImageList_AddMasked(m_hImageList, *pbmImage, crMask);
}

CImageList* CImageList::FromHandlePermanent(HIMAGELIST hImageList) {
    auto it = ImageListMap().find(hImageList);
    return it == ImageListMap().end() ? nullptr : it->second;
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (!hImageList || m_hImageList) return FALSE;
    m_hImageList = hImageList;
    ImageListMap()[hImageList] = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList) ImageListMap().erase(hImageList);
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::DeleteImageList() {
    // Detaching first removes the map entry before the handle becomes invalid.
    HIMAGELIST hImageList = Detach();
    return hImageList ? ImageList_Destroy(hImageList) : FALSE;
}
