// The recent-file list: the most recently opened paths first, kept in the program's profile
// under one section as "File1", "File2" ... A menu's ID_FILE_MRU_FILE1 item is replaced by one
// item per entry ("&1 name"), commands ID_FILE_MRU_FILE1 onwards.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

class CCmdUI;

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, const char* lpszSection, const char* lpszEntryFormat, int nSize,
                    int nMaxDispLen = 30);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    // The entry at nIndex, or an empty text.
    CString operator[](int nIndex) const;
    int GetCount() const { return static_cast<int>(m_paths.size()); }

    // Puts a path at the top (taking it out lower down, in any letter case).
    virtual void Add(const char* lpszPathName);
    virtual void Remove(int nIndex);
    // The name shown in a menu: the file's name, or the path when that is short enough.
    BOOL GetDisplayName(CString& strName, int nIndex) const;
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    // Through the application's profile.
    virtual void ReadList();
    virtual void WriteList();

private:
    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    std::vector<CString> m_paths;
};
