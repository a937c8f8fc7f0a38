/*
 * Ties a document to its views, their frames and its template, and carries it through opening,
 * saving and closing. Views join and leave through AddView and RemoveView, and each change either
 * renumbers the frame captions or, after the last view, closes the document. Saving runs from
 * DoFileSave to DoSave, then to OnSaveDocument and SetPathName. Closing destroys the frames and
 * may end in delete this, so callers must not touch the document after OnCloseDocument or after
 * removing its last view.
 */
#include "CDocument.h"

#include "AfxGlobals.h"
#include "AfxRes.h"
#include "CDocTemplate.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    // Views still attached forget their document; the template forgets this one.
    for (int i = 0; i < m_viewList.GetSize(); ++i) static_cast<CView*>(m_viewList[i])->m_pDocument = nullptr;
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(const char* lpszPathName, BOOL bAddToMRU) {
    char full[MAX_PATH];
    char* filePart = nullptr;
    DWORD length = GetFullPathNameA(lpszPathName, sizeof full, full, &filePart);
    // 0 means failure and a length of at least the buffer size means the path did not fit; in both
    // cases full is unusable and the given name serves as path and title.
    if (length == 0 || length >= sizeof full) {
        m_strPathName = lpszPathName;
        SetTitle(lpszPathName);
    } else {
        m_strPathName = full;
        // filePart points at the last component within full: "notes.txt" in C:\work gives the path
        // "C:\work\notes.txt" and the title "notes.txt". It is null when the path ends in a
        // backslash.
        SetTitle(filePart ? filePart : full);
    }
    if (bAddToMRU)
        if (CWinApp* pApp = AfxGetApp()) pApp->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView) {
    m_viewList.Add(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    for (int i = 0; i < m_viewList.GetSize(); ++i)
        if (m_viewList[i] == pView) {
            m_viewList.RemoveAt(i);
            pView->m_pDocument = nullptr;
            // This can delete the document, so the view is detached beforehand and the function
            // returns at once without looking at the list again.
            OnChangedViewList();
            return;
        }
}

void CDocument::OnChangedViewList() {
    // A document that lost its last view closes itself.
    if (m_viewList.GetSize() == 0 && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

POSITION CDocument::GetFirstViewPosition() const {
    return m_viewList.GetSize() ? reinterpret_cast<POSITION>(static_cast<INT_PTR>(1)) : nullptr;
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    // A position is the index of the next view plus one.
    INT_PTR index = reinterpret_cast<INT_PTR>(rPosition) - 1;
    // A null position gives index -1 and ends here, as does one past the end after views were
    // removed.
    if (index < 0 || index >= m_viewList.GetSize()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < m_viewList.GetSize() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return static_cast<CView*>(m_viewList[static_cast<int>(index)]);
}

// A null pSender updates every view. The sender is skipped because it normally shows its own
// change already.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (int i = 0; i < m_viewList.GetSize(); ++i) {
        auto* pView = static_cast<CView*>(m_viewList[i]);
        if (pView != pSender) pView->OnUpdate(pSender, lHint, pHint);
    }
}

namespace {
// The distinct frames of a document's views, in view order.
int CollectFrames(const CPtrArray& views, CFrameWnd** frames, int limit) {
    // Views in frames A, B, A give A, B and a count of 2. Views without a frame are skipped, and
    // frames beyond limit are left out of both the array and the count.
    int count = 0;
    for (int i = 0; i < views.GetSize(); ++i) {
        CFrameWnd* pFrame = static_cast<CView*>(views[i])->GetParentFrame();
        if (!pFrame) continue;
        bool known = false;
        for (int j = 0; j < count && !known; ++j) known = frames[j] == pFrame;
        if (!known && count < limit) frames[count++] = pFrame;
    }
    return count;
}
const int kMaxFrames = 64;
}  // namespace

int CDocument::CountFrames() const {
    CFrameWnd* frames[kMaxFrames];
    return CollectFrames(m_viewList, frames, kMaxFrames);
}

// With the title "Notes", a single frame shows "Notes" and two frames show "Notes:1" and
// "Notes:2".
void CDocument::UpdateFrameCounts() {
    CFrameWnd* frames[kMaxFrames];
    int count = CollectFrames(m_viewList, frames, kMaxFrames);
    for (int i = 0; i < count; ++i) {
        // A frame without this style keeps its caption but still uses up a number.
        if (!(frames[i]->GetStyle() & FWS_ADDTOTITLE)) continue;
        CString title = m_strTitle;
        if (count > 1) title.Format("%s:%d", static_cast<const char*>(m_strTitle), i + 1);
        CString current;
        frames[i]->GetWindowText(current);
        // Setting the text only when it differs avoids needless repainting of the caption.
        if (current != title) frames[i]->SetWindowText(title);
    }
    if (CWnd* pMain = AfxGetMainWnd())
        if (pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd))) static_cast<CFrameWnd*>(pMain)->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    // With an empty path, the next save asks for a file name.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    // The file must be there and readable; a document class reads its contents itself.
    HANDLE hFile = CreateFileA(lpszPathName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    CloseHandle(hFile);
    // The old contents go only after the file proved readable, so a failed open leaves the
    // document as it was. An override that reads the file has to do so after this base call, or
    // its data would be cleared.
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The base writes no data and only clears the modified flag; storing the contents is left to an
// override.
BOOL CDocument::OnSaveDocument(const char*) {
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // Destroying a frame deletes its views; they must not close the document a second time.
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // The first view is fetched anew each round, because destroying one frame can remove several
    // views from the list.
    while (m_viewList.GetSize() > 0) {
        auto* pView = static_cast<CView*>(m_viewList[0]);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();
        }
        // A view without a frame, or one its frame's end left, goes by itself.
        if (m_viewList.GetSize() > 0 && m_viewList[0] == pView) {
            // Destroying the window is expected to detach the view; a view without a window has to
            // be removed directly for the list to shrink.
            if (pView->m_hWnd)
                pView->DestroyWindow();
            else
                RemoveView(pView);
        }
    }
    // The flag is restored before it is tested, so a document that had it off stays alive, emptied
    // and without views.
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString name = m_strTitle.IsEmpty() ? m_strPathName : m_strTitle;
    CString prompt;
    prompt.Format("Save changes to %s?", static_cast<const char*>(name));
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, 0)) {
        case IDYES:
            // A failed save or a cancelled file dialog gives FALSE here, which stops the closing
            // just as Cancel does.
            return DoFileSave();
        case IDNO:
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    CFrameWnd* frames[kMaxFrames];
    int count = CollectFrames(m_viewList, frames, kMaxFrames);
    // One other frame is enough to let this one close without a question; only the last frame
    // leads to the save prompt.
    for (int i = 0; i < count; ++i)
        if (frames[i] != pFrame) return TRUE;
    return SaveModified();
}

BOOL CDocument::DoFileSave() {
    if (m_strPathName.IsEmpty()) return DoSave(nullptr);
    DWORD attributes = GetFileAttributesA(m_strPathName);
    // A read-only file cannot be overwritten, so the user is asked for another name. A file that
    // no longer exists has no attributes and is saved under its old path.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace) {
    CString path = lpszPathName ? lpszPathName : "";
    // Null and an empty name both lead to the file dialog.
    if (path.IsEmpty()) {
        CString ext;
        if (m_pDocTemplate) m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt);
        CString filter;
        if (m_pDocTemplate) m_pDocTemplate->GetDocString(filter, CDocTemplate::filterName);
        // The dialog expects pairs of description and pattern, ended by two bars: "Text" and
        // ".txt" become "Text|*.txt||".
        if (!filter.IsEmpty() && !ext.IsEmpty()) filter += "|*" + ext + "||";
        // The default extension is passed without its dot, ".txt" as "txt". The pointer refers to
        // the text of ext, so ext must stay unchanged while the dialog uses it.
        const char* defExt = ext.IsEmpty() ? nullptr : static_cast<const char*>(ext) + (ext[0] == '.' ? 1 : 0);
        CFileDialog dialog(FALSE, defExt, m_strTitle, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           filter.IsEmpty() ? nullptr : static_cast<const char*>(filter));
        if (dialog.DoModal() != IDOK) return FALSE;
        path = dialog.GetPathName();
    }
    // The path changes only after a successful save, so a failure leaves the document with its
    // former name. With bReplace FALSE the name stays as it was even on success.
    if (!OnSaveDocument(path)) return FALSE;
    if (bReplace) SetPathName(path);
    return TRUE;
}

// The document's own map comes first, then the template's.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose() {
    // The question comes before anything is destroyed, so Cancel or a failed save leaves the
    // document and its frames intact.
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    // Null forces the file dialog even when the document already has a path.
    DoSave(nullptr);
}
