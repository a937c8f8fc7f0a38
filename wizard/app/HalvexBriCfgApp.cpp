#include "HalvexBriCfgApp.h"

IMPLEMENT_DYNAMIC(CHalvexBriCfgApp, CWinApp)

namespace {
CHalvexBriCfgApp theApp;
}  // namespace

CHalvexBriCfgApp& WizardApp() { return theApp; }
