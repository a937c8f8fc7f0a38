#include "UninstallApp.h"

#include "UninstallDlg.h"

BEGIN_MESSAGE_MAP(CUninstallApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CUninstallApp theApp;

BOOL CUninstallApp::InitInstance() {
    Enable3dControlsStatic();
    CUninstallDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog has ended: end the program rather than run a message loop.
    return FALSE;
}
