// The wizard's application object: the state that the adapters, lines and pages share (mode,
// region, restart need, the adapter list). Its start-up and exit come with the wizard's dialog.
#pragma once
#include <windows.h>

#include "CObArray.h"
#include "CString.h"
#include "CTypedPtrArray.h"
#include "CWinApp.h"

class CBriAdapter;

class CHalvexBriCfgApp : public CWinApp {
    DECLARE_DYNAMIC(CHalvexBriCfgApp)

public:
    CHalvexBriCfgApp() = default;

    CTypedPtrArray<CObArray, CBriAdapter*> m_adapters;  // owned; element 0 is the first adapter
    DWORD m_platformId = 0;
    int m_installMode = 0;
    int m_european = 0;
    int m_viewerRunning = 0;
    int m_restartNeeded = 0;
    CString m_animationFile;
    ATOM m_atom = 0;
};

// The one application object of the program.
CHalvexBriCfgApp& WizardApp();
