/*
 * Offers the free adapters in a list and turns the selected row back into an adapter slot. The
 * constructor copies the names, OnInitDialog lists those whose slot the application does not mark
 * in use, and OnOK reads the slot kept with the row.
 */
#include "SelectAdapterDlg.h"

#include "CDataExchange.h"
#include "FerrinTrcApp.h"
#include "resource.h"

CSelectAdapterDlg::CSelectAdapterDlg(const CString* pNames, int nCount, CWnd* pParent)
    : CDialog(IDD_SELECT_ADAPTER, pParent), m_nCount(nCount < 0 ? 0 : nCount > kMaxAdapters ? kMaxAdapters : nCount) {
    for (int i = 0; i < kMaxAdapters; ++i) {
        m_szNames[i][0] = '\0';
        if (i < m_nCount) lstrcpynA(m_szNames[i], pNames[i], kNameLength);
    }
}

void CSelectAdapterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ADAPTER_LIST, m_listAdapters);
}

BOOL CSelectAdapterDlg::OnInitDialog() {
    // The base class runs DoDataExchange, which attaches m_listAdapters; the list cannot be filled
    // before that.
    CDialog::OnInitDialog();
    auto* pApp = static_cast<CFerrinTrcApp*>(AfxGetApp());
    // Each entry remembers its adapter's slot, as adapters in use are left out.
    for (int i = 0; i < m_nCount; ++i) {
        // With two adapters and slot 0 in use, the only row is row 0 and carries 1, so
        // GetChosenIndex gives 1.
        if (pApp && pApp->m_nInUse[i]) continue;
        CString entry = CString(m_szNames[i]) + " - Inactive";
        int item = m_listAdapters.AddString(entry);
        if (item >= 0) m_listAdapters.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
    return TRUE;
}

void CSelectAdapterDlg::OnOK() {
    int item = m_listAdapters.GetCurSel();
    if (item < 0) {
        // OK chooses the adapter selected; with none selected the dialog stays.
        MessageBeep(MB_OK);
        return;
    }
    m_nChosen = static_cast<int>(m_listAdapters.GetItemData(item));
    CDialog::OnOK();
}
