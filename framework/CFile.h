// A file as a Win32 handle: open with access and sharing flags, read, write, seek, close.
// Nothing is thrown: Open and Write report failure by their result and leave the system's
// reason for GetLastError (ERROR_SHARING_VIOLATION when another handle's sharing refuses us).
#pragma once
#include <windows.h>

#include "CObject.h"
#include "CString.h"

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,      // create, truncating an existing file
        modeNoTruncate = 0x2000,  // with modeCreate: open an existing file as it is
        typeText = 0x4000,        // both type flags mean nothing to a plain file
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile();
    // Takes over an open handle; the object closes it.
    explicit CFile(HANDLE hFile);
    ~CFile() override;  // closes the file when it is open

    // Opens pszFileName (relative names against the current directory) and keeps its full path.
    // Without modeCreate the file must exist.
    BOOL Open(const char* pszFileName, UINT nOpenFlags);
    // The number of bytes read: fewer than nCount at the end of the file, 0 on failure.
    UINT Read(void* pBuffer, UINT nCount);
    // TRUE when all nCount bytes were written.
    BOOL Write(const void* pBuffer, UINT nCount);
    // The new position from the start of the file, or -1 on failure (the position is kept).
    LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
    DWORD GetPosition() const;
    DWORD GetLength() const;
    void Close();

    // The full path given at Open; empty for a file taken over by handle.
    CString GetFilePath() const { return m_strFileName; }
    // The last component of the path.
    CString GetFileName() const;

    HANDLE m_hFile;
    static const HANDLE hFileNull;

protected:
    CString m_strFileName;
};
