// The Card Status sheet: the Line, Link 1 and Link 2 pages. When its window goes it tells the
// main window (command 821), which passes that on to the active document.
#pragma once
#include "CPropertySheet.h"
#include "StatusPages.h"

class CStatusSheet : public CPropertySheet {
public:
    CStatusSheet();

    void OnDestroy();

    CLinePage m_linePage;
    CLink1Page m_link1Page;
    CLink2Page m_link2Page;

    DECLARE_MESSAGE_MAP()
};
