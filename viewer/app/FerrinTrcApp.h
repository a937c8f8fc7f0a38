// The viewer's application: one copy at a time, an empty multiple-document main frame at start,
// the adapter (a device document) or saved trace logs (log documents) opened from its commands.
#pragma once
#include "CMultiDocTemplate.h"
#include "CWinApp.h"
#include "ViewerShell.h"

class CFerrinTrcApp : public CWinApp, public CViewerShell {
public:
    static const int kAdapterSlots = 8;

    CFerrinTrcApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
    // A record's arrival from a capture changes no command's state: it does not call for the
    // idle update of the bars and captions, which would otherwise run after every record.
    BOOL IsIdleMessage(MSG* pMsg) override;

    void OnOpenDevice();
    void OnOpenLogFile();
    void OnAppAbout();

    // What a device document asks of the shell: the "Select an Adapter" choice, the adapter given
    // back at its close, the main frame's trace pane.
    int ChooseAdapter(const CString* pNames, int nCount) override;
    void ReleaseAdapter(int nIndex) override;
    void SetStatusText(const char* pszText) override;

    CMultiDocTemplate* m_pTraceTemplate = nullptr;
    CMultiDocTemplate* m_pStatsTemplate = nullptr;
    CMultiDocTemplate* m_pLogTemplate = nullptr;
    // Per adapter slot: nonzero while that adapter is in use by a device document.
    int m_nInUse[kAdapterSlots] = {};

private:
    // Another copy's main frame found: brought forward; TRUE when there was one.
    static BOOL ActivatePreviousCopy();
    static BOOL s_bClassRegistered;

    DECLARE_MESSAGE_MAP()
};

// The program's one application object.
extern CFerrinTrcApp theApp;
