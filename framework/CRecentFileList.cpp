/*
 * Keeps a most-recent-first list of paths in m_paths and carries it between the application's
 * profile and a menu. ReadList replaces the list with the stored entries, Add and Remove change it
 * in memory, and WriteList stores it again, so a change lasts only once WriteList has run.
 * UpdateMenu rebuilds the menu items from the list as it stands.
 */
#include "CRecentFileList.h"

#include <windows.h>

#include "AfxRes.h"
#include "CCmdUI.h"
#include "CWinApp.h"

CRecentFileList::CRecentFileList(UINT nStart, const char* lpszSection, const char* lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nSize(nSize),
      m_nMaxDisplayLength(nMaxDispLen) {}

CString CRecentFileList::operator[](int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_paths[static_cast<size_t>(nIndex)] : CString();
}

void CRecentFileList::Add(const char* lpszPathName) {
    char full[MAX_PATH];
    // The return value is 0 on failure and the needed size when the buffer is too small; in both
    // cases the path is kept as given.
    DWORD length = GetFullPathNameA(lpszPathName, sizeof full, full, nullptr);
    CString path = length && length < sizeof full ? CString(full) : CString(lpszPathName);
    for (size_t i = 0; i < m_paths.size(); ++i)
        if (m_paths[i].CompareNoCase(path) == 0) {
            m_paths.erase(m_paths.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // Any earlier copy is gone by now, so a path already listed moves to the top and the count
    // stays the same.
    m_paths.insert(m_paths.begin(), path);
    if (static_cast<int>(m_paths.size()) > m_nSize) m_paths.resize(static_cast<size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex >= 0 && nIndex < GetCount()) m_paths.erase(m_paths.begin() + nIndex);
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    const CString& path = m_paths[static_cast<size_t>(nIndex)];
    // With a limit of 30, a path of 30 characters is shown whole and one of 31 is cut to the part
    // after its last backslash.
    strName = path.GetLength() <= m_nMaxDisplayLength ? path : path.Mid(path.ReverseFind('\\') + 1);
    return TRUE;
}

// The old items are deleted first, so the new ones start at the position they leave. With m_nIndex
// 5 and three entries, the items go in at 5, 6 and 7, and m_nIndex ends at 7.
void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    HMENU hMenu = pCmdUI->m_pMenu;
    if (!hMenu) return;
    if (m_paths.empty()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // Replace the entries shown before with the list as it is now.
    for (int i = 0; i < m_nSize; ++i) DeleteMenu(hMenu, m_nStart + static_cast<UINT>(i), MF_BYCOMMAND);
    for (int i = 0; i < GetCount(); ++i) {
        CString name;
        GetDisplayName(name, i);
        // An ampersand in a name is shown, not taken as a mnemonic.
        CString escaped;
        for (int c = 0; c < name.GetLength(); ++c) {
            if (name[c] == '&') escaped += '&';
            escaped += name[c];
        }
        CString text;
        text.Format("&%d %s", i + 1, static_cast<const char*>(escaped));
        InsertMenuA(hMenu, pCmdUI->m_nIndex + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                    m_nStart + static_cast<UINT>(i), text);
    }
    // The caller goes on after the last entry.
    pCmdUI->m_nIndex += static_cast<UINT>(GetCount() - 1);
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList() {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return;
    m_paths.clear();
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        CString path = pApp->GetProfileString(m_strSectionName, entry);
        // Blank slots are skipped, so a gap in the profile closes up and later entries move
        // forward.
        if (!path.IsEmpty()) m_paths.push_back(path);
    }
}

void CRecentFileList::WriteList() {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return;
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        // Entries beyond the list are removed from the profile.
        pApp->WriteProfileString(m_strSectionName, entry, i < GetCount() ? static_cast<const char*>(m_paths[static_cast<size_t>(i)]) : nullptr);
    }
}
