// The application: one global object per program, derived from CWinApp. The framework's WinMain
// calls its InitInstance; when that returns TRUE, Run pumps messages until the main window is
// gone (WM_QUIT), or ends at once when there is no main window; then ExitInstance gives the exit
// code. When InitInstance returns FALSE the
// program ends after ExitInstance.
#pragma once
#include "AfxGlobals.h"
#include "CCmdTarget.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Position.h"

class CDocTemplate;
class CDocument;
class CRecentFileList;
class CCmdUI;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // lpszAppName null: the string AFX_IDS_APP_TITLE, or else the executable's name.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    // Dispatch filter of Run: gives the message to the windows it is meant for, from the
    // window up through its parents; TRUE when one of them took it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called by Run when the queue is empty; TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);
    // Whether a message Run has dispatched calls for idle time again once the queue is empty:
    // all do but WM_PAINT, the system timer (0x118) and a mouse move to where the mouse was.
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();

    // A message box captioned with the application's name (AfxMessageBox ends here).
    virtual int DoMessageBox(const char* lpszPrompt, UINT nType, UINT nIDPrompt);

    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(const char* lpszResourceName) const;

    // Turns on the three-dimensional look of dialog controls when ctl3d32.dll is present.
    BOOL Enable3dControlsStatic();

    // Help command: asks the main window (or its active popup) for the help of what it shows
    // (WM_COMMANDHELP); without an answer, the contents of the help file.
    void OnHelp();

    // Document templates, owned by the application from here on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    // Opens a file with the template that suits it best, or activates it when it is open already.
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual void AddToRecentFileList(const char* lpszPathName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // The recent-file list of nMaxMRU entries (0: none), read from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();

    // The program's profile: the private-profile file m_pszProfileName (the executable's name with
    // ".INI" in the Windows folder unless a program sets a path before using it).
    CString GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault = nullptr);
    BOOL WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue);
    UINT GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault);
    BOOL WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue);

    // The hourglass while the count is above 0: 1 adds one, -1 takes one away, 0 shows it again.
    virtual void DoWaitCursor(int nCode);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    // New (ID_FILE_NEW, when a program routes it here): an empty document of the template that
    // names a new file, or of the one the user picks when several do.
    void OnFileNew();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    const char* m_pszProfileName;
    CRecentFileList* m_pRecentFileList = nullptr;
    int m_nWaitCursorCount = 0;

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance;
    char* m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    const char* m_pszAppName;
    const char* m_pszExeName;
    // The help file: the executable's path with the extension .HLP. A program may point it at a
    // string of its own that lives as long as the application.
    const char* m_pszHelpFilePath;
    MSG m_msgCur = {};

    static CWinApp* s_pApp;

private:
    POINT m_ptLastMouseMove = {-1, -1};
    UINT m_nLastMouseMessage = 0;

    CString m_strAppName;
    CString m_strExeName;
    CString m_strHelpFilePath;
    CString m_strProfileName;
    HMODULE m_hCtl3d = nullptr;
    CPtrArray m_templateList;

protected:
    DECLARE_MESSAGE_MAP()
};

// The framework's program entry: runs the application object. WinMain calls it.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow);
