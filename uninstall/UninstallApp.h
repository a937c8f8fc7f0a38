// The uninstaller's application: runs the uninstall dialog and ends when it closes.
#pragma once
#include "CWinApp.h"

class CUninstallApp : public CWinApp {
public:
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
