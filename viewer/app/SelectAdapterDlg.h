// "Select an Adapter": the choice among two or more adapters. Each adapter that is not in use
// is listed as "<name> - Inactive", in slot order; OK gives the slot index of the one selected.
#pragma once
#include "CDialog.h"
#include "CListBox.h"

class CSelectAdapterDlg : public CDialog {
public:
    static const int kMaxAdapters = 8;
    static const int kNameLength = 40;

    // The names (at most kMaxAdapters; each cut to kNameLength - 1 characters).
    CSelectAdapterDlg(const CString* pNames, int nCount, CWnd* pParent = nullptr);

    // The slot index of the chosen adapter after OK; -1 before.
    int GetChosenIndex() const { return m_nChosen; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CListBox m_listAdapters;
    int m_nCount;
    char m_szNames[kMaxAdapters][kNameLength];
    int m_nChosen = -1;
};
