/*
 * Asks for a location name and holds the user on the page until the name can serve as a profile
 * key. The exchange limits the length, and OnKillActive applies the full check.
 */
#include "BRILocationPropertyPage.h"

#include "AfxGlobals.h"
#include "CDataExchange.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRILocationPropertyPage, CHalvexPropertyPage)

CBRILocationPropertyPage::CBRILocationPropertyPage() : CHalvexPropertyPage(IDD_LOCATION) {}

void CBRILocationPropertyPage::DoDataExchange(CDataExchange* pDX) {
    CHalvexPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOCATION_NAME, m_strLocationName);
    // The length check must directly follow the DDX_Text of the same control, which it refers to
    // on failure.
    DDV_MaxChars(pDX, m_strLocationName, kMaxNameLength);
}

BOOL CBRILocationPropertyPage::OnSetActive() {
    SetSheetButtons(PSWIZB_NEXT);
    return CHalvexPropertyPage::OnSetActive();
}

BOOL CBRILocationPropertyPage::OnInitDialog() { return CHalvexPropertyPage::OnInitDialog(); }

BOOL CBRILocationPropertyPage::IsValidName(const CString& name) {
    // Find returns an index, so a backslash in first place gives 0 and is refused too; only -1
    // means none.
    return !name.IsEmpty() && name.GetLength() <= kMaxNameLength && name.Find('\\') < 0;
}

BOOL CBRILocationPropertyPage::OnKillActive() {
    // The base class goes first, as its data exchange brings the typed name into
    // m_strLocationName.
    if (!CHalvexPropertyPage::OnKillActive()) return FALSE;
    if (IsValidName(m_strLocationName)) return TRUE;
    CString text;
    CString caption;
    AfxLoadString(m_strLocationName.IsEmpty() ? IDS_LOCATION_NAME_EMPTY : IDS_LOCATION_NAME_INVALID, text);
    AfxLoadString(IDS_ERROR, caption);
    ::MessageBoxA(m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* edit = GetDlgItem(IDC_LOCATION_NAME)) GotoDlgCtrl(edit);
    // Returning FALSE keeps the page active, with the focus back in the name field.
    return FALSE;
}
