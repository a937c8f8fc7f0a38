#pragma once

#include <atomic>
#include <cstdio>
#include <string>

// The printf archetype of the C runtime the program links against: on mingw-w64 this follows its
// choice of C99 or msvcrt formatting, so that -Wformat checks Format calls the way they will run.
#if defined(__MINGW_PRINTF_FORMAT)
#define LUMARO_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define LUMARO_PRINTF_FORMAT printf
#endif

// A counted string of 8-bit characters (the program's ANSI code page). Indexes and lengths are
// int, as callers pass them; out-of-range counts given to Mid, Left and Right are clamped.
// The text is always NUL-terminated, so operator const char* can be handed to any C or Win32
// function. GetBuffer/ReleaseBuffer give such functions a writable buffer to fill in place,
// which is how helpers outside this class (resource strings, window texts) fill a CString.
//
// A CString is one pointer to its characters, behind which a counted header keeps the length, the
// room and the number of CStrings that share the text. Copies share it; the first change to a
// shared text gives the changed CString a copy of its own (copy on write), so a change to one copy
// never shows in another. The count is atomic, so copies of one text may live and die on
// different threads (each CString object itself is used by one thread at a time). Every empty
// CString shares one static empty text and allocates nothing.
class CString {
public:
    CString() noexcept : m_pchData(EmptyChars()) {}
    CString(const char* psz);              // a null pointer gives the empty string
    CString(const char* pch, int nLength); // nLength characters, NULs included
    explicit CString(char ch, int nRepeat = 1);
    CString(const CString& str) noexcept : m_pchData(str.m_pchData) { AddRef(); }
    CString(CString&& str) noexcept : m_pchData(str.m_pchData) { str.m_pchData = EmptyChars(); }
    CString& operator=(const CString& str) noexcept;
    CString& operator=(CString&& str) noexcept {
        if (this != &str) {
            Release(m_pchData);
            m_pchData = str.m_pchData;
            str.m_pchData = EmptyChars();
        }
        return *this;
    }
    CString& operator=(const char* psz);
    ~CString() { Release(m_pchData); }

    int GetLength() const { return GetData()->nDataLength; }
    bool IsEmpty() const { return GetData()->nDataLength == 0; }
    void Empty();

    // nIndex must lie in [0, GetLength()).
    char GetAt(int nIndex) const;
    char operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, char ch);

    operator const char*() const { return m_pchData; }

    CString& operator+=(const CString& str);
    CString& operator+=(const char* psz);
    CString& operator+=(char ch);

    // strcmp and case-insensitive (ASCII) ordering: negative, zero or positive.
    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;

    // Index of the first occurrence at or after nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    // Index of the last occurrence, or -1.
    int ReverseFind(char ch) const;

    void MakeUpper();
    void MakeLower();
    // Remove leading / trailing white space (space, tab, CR, LF, VT, FF).
    void TrimLeft();
    void TrimRight();

    // printf formatting into a buffer of whatever size the result needs. The arguments may
    // include this string's own text.
    void Format(const char* pszFormat, ...) __attribute__((format(LUMARO_PRINTF_FORMAT, 2, 3)));

    // A writable buffer of at least nMinBufLength characters plus a terminating NUL, holding the
    // current text. Until ReleaseBuffer the length is the buffer's size; call no other member in
    // between. ReleaseBuffer(-1) takes the text up to the first NUL; ReleaseBuffer(n) keeps n
    // characters (at most the buffer's size).
    char* GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    // A buffer of exactly nNewLength characters plus NUL; the length is nNewLength at once.
    char* GetBufferSetLength(int nNewLength);

private:
    // The header in front of the characters; nAllocLength characters and a NUL follow it.
    struct Data {
        std::atomic<int> nRefs;
        int nDataLength;
        int nAllocLength;
        char* Chars() { return reinterpret_cast<char*>(this + 1); }
    };
    // The empty text that every empty CString shares; never counted, never freed.
    struct EmptyText {
        Data header;
        char chNul;
    };
    static EmptyText s_empty;

    static char* EmptyChars() noexcept { return &s_empty.chNul; }
    Data* GetData() const { return reinterpret_cast<Data*>(m_pchData) - 1; }
    bool IsShared() const;
    // Points at a new text of nLength characters (and room for nAllocLength), unshared and
    // uninitialised but for its NUL; the old text is not released.
    void AllocText(int nLength, int nAllocLength);
    void AssignCopy(const char* pch, int nLength);
    void ConcatInPlace(const char* pch, int nLength);
    // Makes the text this CString's own, with room for at least nMinAlloc characters.
    void MakeWritable(int nMinAlloc);
    void SetLength(int nLength);
    void AddRef() noexcept {
        if (m_pchData != EmptyChars()) {
            GetData()->nRefs.fetch_add(1, std::memory_order_relaxed);
        }
    }
    static void Release(char* pchData) noexcept {
        if (pchData != EmptyChars()) {
            ReleaseShared(pchData);
        }
    }
    static void ReleaseShared(char* pchData) noexcept;  // a text that is not the empty one

    char* m_pchData;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
inline bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
inline bool operator<=(const char* a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
inline bool operator>=(const char* a, const CString& b) { return b.Compare(a) <= 0; }
