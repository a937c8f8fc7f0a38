/*
 * Wraps a Win32 file handle. Open translates its flag word into CreateFile arguments through two
 * small tables, and reading, writing and seeking then act on the handle in m_hFile. The value
 * hFileNull marks the closed state; Close restores it, so Open, Close and the destructor can
 * follow one another without closing a handle twice.
 */
#include "CFile.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

struct FlagValue {
    UINT nFlag;
    DWORD dwValue;
};

// Access of the mode flags (the two low bits).
const FlagValue kAccess[] = {
    {CFile::modeRead, GENERIC_READ},
    {CFile::modeWrite, GENERIC_WRITE},
    {CFile::modeReadWrite, GENERIC_READ | GENERIC_WRITE},
};

// What other handles may do while ours is open (bits 4-6); compatibility mode shares nothing.
const FlagValue kSharing[] = {
    {CFile::shareCompat, 0},
    {CFile::shareExclusive, 0},
    {CFile::shareDenyWrite, FILE_SHARE_READ},
    {CFile::shareDenyRead, FILE_SHARE_WRITE},
    {CFile::shareDenyNone, FILE_SHARE_READ | FILE_SHARE_WRITE},
};

// A value missing from the table yields 0: sharing bits of 0x0050, for example, share nothing.
DWORD FlagLookup(const FlagValue* pTable, std::size_t nCount, UINT nFlag) {
    for (std::size_t i = 0; i < nCount; ++i) {
        if (pTable[i].nFlag == nFlag) return pTable[i].dwValue;
    }
    return 0;
}

template <std::size_t N>
DWORD FlagLookup(const FlagValue (&table)[N], UINT nFlag) {
    return FlagLookup(table, N, nFlag);
}

// The full path of a name, of whatever length; the name itself when the system cannot tell.
CString FullPath(const char* pszFileName) {
    // GetFullPathNameA returns the length without the NUL when the path fits, otherwise the size
    // it needs with the NUL. A path of 300 characters first returns 301, more than 260, so the
    // loop retries with 301 and gets 300.
    CString strPath;
    for (DWORD nSize = MAX_PATH;;) {
        char* pBuffer = strPath.GetBuffer(static_cast<int>(nSize));
        char* pFilePart = nullptr;
        const DWORD nLength = GetFullPathNameA(pszFileName, nSize + 1, pBuffer, &pFilePart);
        if (nLength == 0) {
            strPath.ReleaseBuffer(0);
            return CString(pszFileName);
        }
        if (nLength <= nSize) {
            strPath.ReleaseBuffer(static_cast<int>(nLength));
            return strPath;
        }
        strPath.ReleaseBuffer(0);
        nSize = nLength;
    }
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile) {}

CFile::~CFile() {
    Close();
}

BOOL CFile::Open(const char* pszFileName, UINT nOpenFlags) {
    // The previous file is closed first and stays closed even if the new one cannot be opened.
    Close();
    const DWORD dwAccess = FlagLookup(kAccess, nOpenFlags & 0x0003);
    const DWORD dwShare = FlagLookup(kSharing, nOpenFlags & 0x0070);
    DWORD dwCreation = OPEN_EXISTING;
    // modeCreate | modeNoTruncate | modeReadWrite (0x3002) gives OPEN_ALWAYS with read and write
    // access; modeNoTruncate without modeCreate changes nothing.
    if (nOpenFlags & modeCreate) {
        dwCreation = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    }
    // Child processes can inherit the handle unless modeNoInherit is given.
    SECURITY_ATTRIBUTES security = {sizeof security, nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
    const HANDLE hFile =
        CreateFileA(pszFileName, dwAccess, dwShare, &security, dwCreation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    // With either create disposition, success still sets ERROR_ALREADY_EXISTS when the file was
    // there before.
    const DWORD dwError = GetLastError();  // kept for the caller, whatever FullPath does
    m_hFile = hFile;
    m_strFileName = FullPath(pszFileName);
    SetLastError(dwError);
    return TRUE;
}

UINT CFile::Read(void* pBuffer, UINT nCount) {
    DWORD nRead = 0;
    if (nCount == 0 || !ReadFile(m_hFile, pBuffer, nCount, &nRead, nullptr)) {
        return 0;
    }
    return nRead;
}

BOOL CFile::Write(const void* pBuffer, UINT nCount) {
    DWORD nWritten = 0;
    if (nCount == 0) return TRUE;
    // A short write counts as failure, even when WriteFile itself succeeds.
    return WriteFile(m_hFile, pBuffer, nCount, &nWritten, nullptr) && nWritten == nCount;
}

LONG CFile::Seek(LONG lOff, UINT nFrom) {
    static const DWORD kMethods[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};
    // nFrom indexes kMethods, whose order must match SeekPosition.
    if (nFrom > end) return -1;
    SetLastError(NO_ERROR);  // 0xFFFFFFFF is also a position; only the error code tells them apart
    const DWORD nPosition = SetFilePointer(m_hFile, lOff, nullptr, kMethods[nFrom]);
    if (nPosition == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) {
        return -1;
    }
    return static_cast<LONG>(nPosition);
}

DWORD CFile::GetPosition() const {
    // A move by 0 bytes from the current position only reports it.
    return SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
}

DWORD CFile::GetLength() const {
    return GetFileSize(m_hFile, nullptr);
}

void CFile::Close() {
    if (m_hFile != hFileNull) {
        CloseHandle(m_hFile);
        m_hFile = hFileNull;
    }
    m_strFileName.Empty();
}

CString CFile::GetFileName() const {
    // Without a backslash ReverseFind gives -1, so Mid(0) returns the whole name.
    const int nSlash = m_strFileName.ReverseFind('\\');
    return m_strFileName.Mid(nSlash + 1);
}
