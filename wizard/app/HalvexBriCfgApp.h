// The wizard's application object: the start-up (one copy, the viewer check, the platform, the
// mode and the adapters found in the registry), the hand-off of what is not ours to the system's
// ISDN utility, and the three ways out: Finish, Cancel and the exit procedure with its result
// text. It also holds the state that the adapters, lines and pages share.
#pragma once
#include <windows.h>

#include "CObArray.h"
#include "CString.h"
#include "CTypedPtrArray.h"
#include "CWinApp.h"
#include "PageGroup.h"

class CBriAdapter;
class CConfigReport;
class CHalvexBriCfgDlg;
class CInstallIntegration;

class CHalvexBriCfgApp : public CWinApp {
    DECLARE_DYNAMIC(CHalvexBriCfgApp)

public:
    CHalvexBriCfgApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

    void StartWizard(int argc, char** argv);
    BOOL IsViewerRunning();
    BOOL CreateAdapter(const char* boardName, const char* instanceName);
    void Finish();
    void Cancel();
    void ExitWizard();
    CBriAdapter* GetAdapterOfGroup(const PageGroup& group);

    CTypedPtrArray<CObArray, CBriAdapter*> m_adapters;  // owned; element 0 is the first adapter
    CHalvexBriCfgDlg* m_pConfigDlg = nullptr;
    DWORD m_platformId = 0;
    int m_installMode = 0;
    int m_european = 0;
    int m_viewerRunning = 0;
    int m_restartNeeded = 0;
    CString m_animationFile;
    ATOM m_atom = 0;
    // The result text that HalvexEntry handed out to the program's own start-up.
    char* m_pResultText = nullptr;
    // The system around the wizard and the report; null until the program provides them.
    CInstallIntegration* m_pIntegration = nullptr;
    CConfigReport* m_pReport = nullptr;

private:
    // Hands an adapter that is not ours to the system's ISDN utility and waits for it.
    void HandOff(const char* commandLine);
    void FindAdapters();
    void WriteAnimationFile();
    void DeleteAdapters();
    BOOL AnyAdapterModified();

    CString m_helpFilePath;

    DECLARE_MESSAGE_MAP()
};

// The one application object of the program.
CHalvexBriCfgApp& WizardApp();

// The program's export: runs the wizard's start-up with the arguments (only the first is read:
// the instance key, or empty) and hands out the result text, final when the wizard has ended.
extern "C" __declspec(dllexport) BOOL __cdecl HalvexEntry(int argc, char** argv, char** result);
