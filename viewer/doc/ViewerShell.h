// What a device document asks of the viewer's application shell: the adapter choice among two or
// more adapters, giving an adapter back when its document closes, and the main frame's trace
// pane. The application object implements it; a document without one (no shell) chooses nothing
// and shows no trace text.
#pragma once
#include "CString.h"

class CViewerShell {
public:
    virtual ~CViewerShell() = default;
    // The "Select an Adapter" dialog: the chosen slot index, or -1 for Cancel.
    virtual int ChooseAdapter(const CString* pNames, int nCount) = 0;
    // Clears the in-use flag of the adapter slot.
    virtual void ReleaseAdapter(int nIndex) = 0;
    // The status bar's trace pane, repainted at once.
    virtual void SetStatusText(const char* pszText) = 0;
};
