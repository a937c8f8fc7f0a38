/*
 * Keeps the list of open documents of one kind and creates documents and frames from their runtime
 * classes. CreateNewDocument lists the document it makes, and CreateNewFrame hands that document
 * and the view class to the frame through a creation context. The list and each document's
 * m_pDocTemplate point at each other, so AddDocument, RemoveDocument and the destructor change
 * both sides. The document string must be loaded before GetDocString or MatchDocType can use its
 * parts.
 */
#include "CDocTemplate.h"

#include "AfxGlobals.h"
#include "CDocument.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

// The documents are not deleted here, but they lose their back pointer; otherwise a document
// destroyed later would call RemoveDocument on a template that is gone.
CDocTemplate::~CDocTemplate() {
    for (int i = 0; i < m_docList.GetSize(); ++i) static_cast<CDocument*>(m_docList[i])->m_pDocTemplate = nullptr;
}

void CDocTemplate::LoadTemplate() {
    if (m_strDocStrings.IsEmpty()) AfxLoadString(m_nIDResource, m_strDocStrings);
}

// Skips index newlines, then takes the text up to the next one or the end. With
// "App\nDoc\nNew\nText\n.txt", filterExt (4) moves start to 17 and gives ".txt". A part that is
// present but empty also returns FALSE.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    int start = 0;
    for (int i = 0; i < index; ++i) {
        int newline = m_strDocStrings.Find('\n', start);
        if (newline < 0) return FALSE;
        start = newline + 1;
    }
    int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !rString.IsEmpty();
}

POSITION CDocTemplate::GetFirstDocPosition() const {
    return m_docList.GetSize() ? reinterpret_cast<POSITION>(static_cast<INT_PTR>(1)) : nullptr;
}

// A position is the document's index plus one, so that index 0 differs from null. With two
// documents, position 1 gives the first and becomes 2; position 2 gives the second and becomes
// null. Removing a document during the walk shifts the later indexes.
CDocument* CDocTemplate::GetNextDoc(POSITION& rPos) const {
    INT_PTR index = reinterpret_cast<INT_PTR>(rPos) - 1;
    if (index < 0 || index >= m_docList.GetSize()) {
        rPos = nullptr;
        return nullptr;
    }
    rPos = index + 1 < m_docList.GetSize() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return static_cast<CDocument*>(m_docList[static_cast<int>(index)]);
}

// The document must not be listed already, since RemoveDocument takes out only the first matching
// entry.
void CDocTemplate::AddDocument(CDocument* pDoc) {
    m_docList.Add(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    for (int i = 0; i < m_docList.GetSize(); ++i)
        if (m_docList[i] == pDoc) {
            m_docList.RemoveAt(i);
            break;
        }
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* pObject = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CDocument))) {
        // An object of the wrong class is discarded; deleting null does nothing.
        delete pObject;
        return nullptr;
    }
    auto* pDoc = static_cast<CDocument*>(pObject);
    AddDocument(pDoc);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    // The context lives on this stack frame, so it is valid only while LoadFrame runs.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* pObject = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete pObject;
        return nullptr;
    }
    auto* pFrame = static_cast<CFrameWnd*>(pObject);
    // A frame whose window failed is deleted by the window's end.
    return pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context) ? pFrame
                                                                                                   : nullptr;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const char* lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    char full[MAX_PATH];
    // Documents normally store full paths, so a relative name has to be expanded before the
    // comparison. A result of 0 or one that does not fit the buffer falls back to the name as
    // given.
    DWORD length = GetFullPathNameA(lpszPathName, sizeof full, full, nullptr);
    CString path = length && length < sizeof full ? CString(full) : CString(lpszPathName);
    for (int i = 0; i < m_docList.GetSize(); ++i) {
        auto* pDoc = static_cast<CDocument*>(m_docList[i]);
        if (pDoc->GetPathName().CompareNoCase(path) == 0) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString ext;
    if (GetDocString(ext, filterExt)) {
        // The extension is compared with its dot and without regard to case: "C:\a\b.TXT" matches
        // ".txt" but would not match "txt".
        int dot = path.ReverseFind('.');
        if (dot >= 0 && path.Mid(dot).CompareNoCase(ext) == 0) return yesAttemptNative;
    }
    // Any other file is still accepted, at the lower confidence; this base version never declines
    // one.
    return yesAttemptForeign;
}

// Stops at the first document that refuses; those before it may already have been saved.
BOOL CDocTemplate::SaveAllModified() {
    for (int i = 0; i < m_docList.GetSize(); ++i)
        if (!static_cast<CDocument*>(m_docList[i])->SaveModified()) return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Each document leaves the list when it closes.
    while (m_docList.GetSize() > 0) {
        auto* pDoc = static_cast<CDocument*>(m_docList[0]);
        pDoc->OnCloseDocument();
        // A document without m_bAutoDelete survives its closing and stays listed, so it is taken
        // out here or the loop would not end. Only the address is compared, because pDoc may
        // already be deleted.
        if (m_docList.GetSize() > 0 && m_docList[0] == pDoc) RemoveDocument(pDoc);
    }
}
