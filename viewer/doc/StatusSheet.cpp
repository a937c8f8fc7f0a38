/*
 * Gathers the three pages, which are members and so live as long as the sheet, and reports its
 * window's destruction to the main window if there is one.
 */
#include "StatusSheet.h"

#include "AfxGlobals.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CStatusSheet, CPropertySheet)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStatusSheet::CStatusSheet() : CPropertySheet("Card Status") {
    AddPage(&m_linePage);
    AddPage(&m_link1Page);
    AddPage(&m_link2Page);
}

void CStatusSheet::OnDestroy() {
    CPropertySheet::OnDestroy();
    if (CWnd* pMainWnd = AfxGetMainWnd()) pMainWnd->SendMessage(WM_COMMAND, ID_CARD_STATUS_CLOSED);
}
