/*
 * Fills an OPENFILENAME in the constructor and shows the system's open or save dialog from it in
 * DoModal. The structure points into the object's own strings and buffers, so the chosen path
 * lands in m_szFileName, where the getters read it.
 */
#include "CFileDialog.h"

#include <cstring>

#include "AfxGlobals.h"
#include "CWnd.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt), m_strFilter(lpszFilter) {
    if (lpszFileName) lstrcpynA(m_szFileName, lpszFileName, sizeof m_szFileName);
    // "Text|*.txt||" becomes NUL-separated pairs closed by a double NUL, the form lpstrFilter
    // requires.
    for (int i = 0; i < m_strFilter.GetLength(); ++i)
        if (m_strFilter[i] == '|') m_strFilter.SetAt(i, '\0');
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    m_ofn.hInstance = AfxGetInstanceHandle();
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : static_cast<const char*>(m_strFilter);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<const char*>(m_strDefExt);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
}

int CFileDialog::DoModal() {
    // Looked up only now, so a main window created after this object can still become the owner.
    if (!m_ofn.hwndOwner)
        if (CWnd* pMain = AfxGetMainWnd()) m_ofn.hwndOwner = pMain->m_hWnd;
    BOOL ok = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetFileName() const {
    CString path = GetPathName();
    return path.Mid(path.ReverseFind('\\') + 1);
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // "a.tar.gz" gives "gz"; a name without a dot gives an empty string.
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}
