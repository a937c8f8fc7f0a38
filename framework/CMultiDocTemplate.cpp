/*
 * Builds a document together with its frame, then fills it either as a new untitled document or
 * from a path. The order matters: the frame exists before the document loads, so a refusal is
 * undone by destroying the frame, and the views get their initial update only once the document
 * has its contents.
 */
#include "CMultiDocTemplate.h"

#include "AfxGlobals.h"
#include "CDocument.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate() {
    if (m_hMenuShared) DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate() {
    CDocTemplate::LoadTemplate();
    HINSTANCE hInst = AfxGetResourceHandle();
    // The null checks let LoadTemplate run again without replacing, and so leaking, a menu already
    // loaded.
    if (!m_hMenuShared) m_hMenuShared = LoadMenuA(hInst, MAKEINTRESOURCEA(m_nIDResource));
    if (!m_hAccelTable) m_hAccelTable = LoadAcceleratorsA(hInst, MAKEINTRESOURCEA(m_nIDResource));
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    CDocument* pDoc = CreateNewDocument();
    if (!pDoc) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return nullptr;
    }
    // The frame must not close the document while it is still being made.
    BOOL bAutoDelete = pDoc->m_bAutoDelete;
    pDoc->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    pDoc->m_bAutoDelete = bAutoDelete;
    if (!pFrame) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        // Without a frame there is no window whose end could close the document.
        delete pDoc;
        return nullptr;
    }
    if (!lpszPathName) {
        SetDefaultTitle(pDoc);
        if (!pDoc->OnNewDocument()) {
            pFrame->DestroyWindow();  // its views' end closes the document
            return nullptr;
        }
        // Counted only after success, so a refused new document leaves its number free: at count 0
        // the title ends in 1 until one succeeds.
        ++m_nUntitledCount;
    } else {
        if (!pDoc->OnOpenDocument(lpszPathName)) {
            pFrame->DestroyWindow();
            return nullptr;
        }
        pDoc->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDoc) {
    CString name;
    if (!GetDocString(name, docName)) name = "Untitled";
    CString title;
    title.Format("%s%u", static_cast<const char*>(name), m_nUntitledCount + 1);
    pDoc->SetTitle(title);
}
