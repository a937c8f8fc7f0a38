// The common open-file or save-file dialog. The filter is given as "Name|pattern|...||" and
// handed to the system with NUL separators; the chosen path is read back with GetPathName.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include "CString.h"

class CWnd;

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK or IDCANCEL (also when the dialog could not be shown).
    virtual int DoModal();
    CString GetPathName() const { return CString(m_szFileName); }
    CString GetFileName() const;
    CString GetFileExt() const;

    OPENFILENAMEA m_ofn = {};

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFilter;  // with NUL separators
    char m_szFileName[MAX_PATH] = "";
    char m_szFileTitle[MAX_PATH] = "";
};
