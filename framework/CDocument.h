// A document: the data a program shows in one or more views, with its path name, title and
// modified flag. Opening, saving and closing go through virtual members a program replaces;
// closing destroys the frames of its views and, with m_bAutoDelete, the document itself (so a
// document's last view leaving closes it). A modified document asks "Save changes to <title>?"
// before it is closed.
#pragma once
#include "CCmdTarget.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Position.h"

#include <windows.h>

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The full path; the title becomes the file's name; with bAddToMRU the path joins the
    // application's recent-file list.
    virtual void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    // The number of frames that show this document.
    int CountFrames() const;
    // Numbers the frames' captions ("Title:1", "Title:2") when there are several.
    virtual void UpdateFrameCounts();

    virtual BOOL OnNewDocument();
    // The base opens and closes the file: "Failed to open document." and FALSE when it cannot.
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual void OnChangedViewList();

    // Asks whether the modified document is saved first: Yes saves it (FALSE when that fails),
    // No goes on, Cancel gives FALSE. TRUE at once when it is not modified.
    virtual BOOL SaveModified();
    // Whether frame pFrame may close: another frame showing the document, or SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd*) {}
    // Saves under lpszPathName, or asks for a name first (null); bReplace makes it the document's.
    virtual BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    BOOL m_bAutoDelete = TRUE;

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrArray m_viewList;
    BOOL m_bModified = FALSE;
    friend class CDocTemplate;

    DECLARE_MESSAGE_MAP()
};
