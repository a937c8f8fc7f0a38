/*
 * Carries out the string's work in a few private steps on one counted block. AllocText makes a
 * block, and Release drops one holder's share of it. Whole replacements go through AssignCopy or
 * AllocText, appends go through ConcatInPlace, and edits of single characters call MakeWritable
 * before their first write. Where the length changes, SetLength then stores the new length and its
 * closing NUL together. A step that moves the text to a new block fills that block before it
 * releases the old one, because the source may lie inside the old text.
 */
#include "CString.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <new>
#include <string_view>

static_assert(sizeof(CString) == sizeof(char*), "a CString is one pointer");

// Constant-initialised, so that CStrings built during static initialisation may use it.
constinit CString::EmptyText CString::s_empty{{{0}, 0, 0}, '\0'};

namespace {

// The classic C locale's white space, as the run-time library's isspace sees it.
bool IsWhiteSpace(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

// Clamps [nFirst, nFirst + nCount) to [0, nLength) the way the string extractors do.
void ClampRange(int nLength, int& nFirst, int& nCount) {
    // The start is clamped first, because the room left for the count depends on it. With length
    // 6, (-2, 3) becomes (0, 3), and (4, 10) becomes (4, 2). No sum of start and count is formed,
    // so a count of INT_MAX cannot overflow.
    nFirst = std::clamp(nFirst, 0, nLength);
    nCount = std::clamp(nCount, 0, nLength - nFirst);
}

int CountedLength(const char* psz) { return psz != nullptr ? static_cast<int>(std::strlen(psz)) : 0; }

} // namespace

// ---- the shared text

bool CString::IsShared() const {
    // GetData steps back one header from the characters, so it finds the right header for the
    // empty text only if no padding lies before chNul.
    static_assert(offsetof(EmptyText, chNul) == sizeof(Data), "the empty text's NUL follows its header");
    // The acquire load pairs with the release in ReleaseShared: whoever sees the count fall to 1
    // also sees the other holders finished with the text, and may write to it.
    return m_pchData != EmptyChars() && GetData()->nRefs.load(std::memory_order_acquire) > 1;
}

void CString::AllocText(int nLength, int nAllocLength) {
    // Room for nothing means the static empty text, so a caller that is going to write must ask
    // for at least 1.
    if (nAllocLength == 0) {
        m_pchData = EmptyChars();
        return;
    }
    // Like std::string, an allocation that fails ends the program (operator new does not return).
    void* pBlock = ::operator new(sizeof(Data) + static_cast<size_t>(nAllocLength) + 1);
    // The count starts at 1, which stands for the CString that m_pchData belongs to.
    Data* pData = new (pBlock) Data{{1}, nLength, nAllocLength};
    pData->Chars()[nLength] = '\0';
    m_pchData = pData->Chars();
}

void CString::ReleaseShared(char* pchData) noexcept {
    Data* pData = reinterpret_cast<Data*>(pchData) - 1;
    // fetch_sub returns the count before the subtraction, so 1 marks the last holder, and only
    // that one frees the block. The acquire half makes the other threads' last use of the text
    // happen before the delete.
    if (pData->nRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        pData->~Data();
        ::operator delete(pData);
    }
}

// pch may point into this CString's own text: the new text is filled before the old is released.
void CString::AssignCopy(const char* pch, int nLength) {
    char* pchOld = m_pchData;
    AllocText(nLength, nLength);
    // A null pch arrives here with length 0 and must not reach memcpy.
    if (nLength > 0) {
        std::memcpy(m_pchData, pch, static_cast<size_t>(nLength));
    }
    Release(pchOld);
}

// Always leaves a block of this CString's own, never the shared empty text, since its caller is
// about to write into it.
void CString::MakeWritable(int nMinAlloc) {
    if (m_pchData != EmptyChars() && !IsShared() && GetData()->nAllocLength >= nMinAlloc) {
        return;
    }
    char* pchOld = m_pchData;
    const int nLength = GetLength();
    // The 1 keeps AllocText away from the shared empty text even when both other values are 0.
    AllocText(nLength, std::max({nMinAlloc, nLength, 1}));
    std::memcpy(m_pchData, pchOld, static_cast<size_t>(nLength) + 1);
    Release(pchOld);
}

// The text must already be this CString's own and have room for nLength characters, since the
// header and the NUL are written without a check.
void CString::SetLength(int nLength) {
    if (m_pchData == EmptyChars()) {
        return;  // the shared empty text stays as it is; its length is 0 already
    }
    GetData()->nDataLength = nLength;
    m_pchData[nLength] = '\0';
}

// pch may point into this CString's own text: an unshared text with room enough is appended in
// place, where the new characters land behind every character that is read.
void CString::ConcatInPlace(const char* pch, int nLength) {
    if (nLength <= 0) {
        return;
    }
    const int nOldLength = GetLength();
    const int nNewLength = nOldLength + nLength;
    Data* pData = GetData();
    if (!IsShared() && m_pchData != EmptyChars() && pData->nAllocLength >= nNewLength) {
        std::memcpy(m_pchData + nOldLength, pch, static_cast<size_t>(nLength));
        SetLength(nNewLength);
        return;
    }
    // Room for appends to come: the text grows by half again each time it has to move.
    char* pchOld = m_pchData;
    // A text of 10 characters that gains one moves to a block with room for 15, so the next four
    // single characters need no move. A first append to an empty text gets exactly the room it
    // needs.
    const int nAlloc = nOldLength == 0 ? nNewLength : std::max(nNewLength, nOldLength + nOldLength / 2);
    AllocText(nNewLength, nAlloc);
    std::memcpy(m_pchData, pchOld, static_cast<size_t>(nOldLength));
    std::memcpy(m_pchData + nOldLength, pch, static_cast<size_t>(nLength));
    Release(pchOld);
}

// ---- construction and assignment

CString::CString(const char* psz) : m_pchData(EmptyChars()) { AssignCopy(psz, CountedLength(psz)); }

CString::CString(const char* pch, int nLength) : m_pchData(EmptyChars()) {
    if (pch != nullptr && nLength > 0) {
        AssignCopy(pch, nLength);
    }
}

CString::CString(char ch, int nRepeat) : m_pchData(EmptyChars()) {
    if (nRepeat > 0) {
        AllocText(nRepeat, nRepeat);
        std::memset(m_pchData, ch, static_cast<size_t>(nRepeat));
    }
}

CString& CString::operator=(const CString& str) noexcept {
    // Equal pointers cover both self-assignment and two CStrings that already share a text; the
    // count is right as it stands.
    if (m_pchData != str.m_pchData) {
        char* pchOld = m_pchData;
        // AddRef counts the text that m_pchData points at, so the pointer has to change first.
        m_pchData = str.m_pchData;
        AddRef();
        Release(pchOld);
    }
    return *this;
}

CString& CString::operator=(const char* psz) {
    AssignCopy(psz, CountedLength(psz));
    return *this;
}

void CString::Empty() {
    Release(m_pchData);
    m_pchData = EmptyChars();
}

// ---- characters

char CString::GetAt(int nIndex) const {
    assert(nIndex >= 0 && nIndex < GetLength());
    return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, char ch) {
    assert(nIndex >= 0 && nIndex < GetLength());
    MakeWritable(GetLength());
    m_pchData[nIndex] = ch;
}

CString& CString::operator+=(const CString& str) {
    if (IsEmpty()) {
        return *this = str;  // shares the text
    }
    ConcatInPlace(str.m_pchData, str.GetLength());
    return *this;
}

CString& CString::operator+=(const char* psz) {
    ConcatInPlace(psz, CountedLength(psz));
    return *this;
}

CString& CString::operator+=(char ch) {
    ConcatInPlace(&ch, 1);
    return *this;
}

// strcmp stops at the first NUL and not at the counted length, so characters behind an embedded
// NUL do not take part.
int CString::Compare(const char* psz) const { return std::strcmp(m_pchData, psz ? psz : ""); }

int CString::CompareNoCase(const char* psz) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_pchData);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
    for (;; ++a, ++b) {
        const int ca = std::tolower(*a);
        const int cb = std::tolower(*b);
        // A zero in ca that equals cb means both texts ended together. If only one ends, its NUL
        // differs from the other's character, so the shorter text sorts first.
        if (ca != cb || ca == 0) {
            return ca - cb;
        }
    }
}

// ---- extraction and search

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
    ClampRange(GetLength(), nFirst, nCount);
    if (nFirst == 0 && nCount == GetLength()) {
        return *this;  // the whole text, shared
    }
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
    // Clamped before the subtraction, so that the start passed to Mid lies within the text: with
    // length 6, Right(99) becomes Mid(0, 6) and Right(-1) becomes Mid(6, 0).
    nCount = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - nCount, nCount);
}

int CString::Find(char ch, int nStart) const {
    // A start equal to the length is accepted: no character is found there, but the substring
    // overload finds an empty pszSub at that index.
    if (nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    const size_t pos = std::string_view(m_pchData, static_cast<size_t>(GetLength())).find(ch, static_cast<size_t>(nStart));
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* pszSub, int nStart) const {
    if (pszSub == nullptr || nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    const size_t pos =
        std::string_view(m_pchData, static_cast<size_t>(GetLength())).find(pszSub, static_cast<size_t>(nStart));
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    const size_t pos = std::string_view(m_pchData, static_cast<size_t>(GetLength())).rfind(ch);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

// ---- changes in place

void CString::MakeUpper() {
    if (IsEmpty()) {
        return;
    }
    MakeWritable(GetLength());
    for (int i = 0; i < GetLength(); ++i) {
        // toupper is defined only for EOF and unsigned char values, and a plain char above 127 may
        // be negative.
        m_pchData[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(m_pchData[i])));
    }
}

void CString::MakeLower() {
    if (IsEmpty()) {
        return;
    }
    MakeWritable(GetLength());
    for (int i = 0; i < GetLength(); ++i) {
        m_pchData[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(m_pchData[i])));
    }
}

void CString::TrimLeft() {
    const char* pEnd = m_pchData + GetLength();
    const int nLead = static_cast<int>(std::find_if_not(static_cast<const char*>(m_pchData), pEnd, IsWhiteSpace) - m_pchData);
    // Returning here leaves an already trimmed text shared, without a copy.
    if (nLead == 0) {
        return;
    }
    MakeWritable(GetLength());
    const int nLength = GetLength() - nLead;
    // Source and target overlap, hence memmove. For "  abc" nLead is 2 and three characters move
    // to the front; SetLength then writes the NUL.
    std::memmove(m_pchData, m_pchData + nLead, static_cast<size_t>(nLength));
    SetLength(nLength);
}

void CString::TrimRight() {
    int nLength = GetLength();
    while (nLength > 0 && IsWhiteSpace(m_pchData[nLength - 1])) {
        --nLength;
    }
    if (nLength == GetLength()) {
        return;
    }
    MakeWritable(GetLength());
    SetLength(nLength);
}

void CString::Format(const char* pszFormat, ...) {
    // Formatted into a new text and assigned after, so that the arguments may point into this one.
    char* pchOld = m_pchData;
    m_pchData = EmptyChars();
    if (pszFormat != nullptr) {
        va_list args;
        va_start(args, pszFormat);
        va_list measure;
        // vsnprintf uses up the va_list it is given, so the measuring pass runs on a copy and the
        // writing pass on the original.
        va_copy(measure, args);
        const int nLength = std::vsnprintf(nullptr, 0, pszFormat, measure);
        va_end(measure);
        // A negative result reports a formatting error and leaves the empty string, as a null
        // format does.
        if (nLength > 0) {
            AllocText(nLength, nLength);
            std::vsnprintf(m_pchData, static_cast<size_t>(nLength) + 1, pszFormat, args);
        }
        va_end(args);
    }
    Release(pchOld);
}

char* CString::GetBuffer(int nMinBufLength) {
    const int nLength = GetLength();
    if (nMinBufLength > nLength) {
        MakeWritable(nMinBufLength);
        // The zeros let ReleaseBuffer(-1) find the end of the old text if the caller writes
        // nothing.
        std::memset(m_pchData + nLength, '\0', static_cast<size_t>(nMinBufLength - nLength));
        SetLength(nMinBufLength);
    } else {
        MakeWritable(nLength);
    }
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
    const int nLength = GetLength();
    if (nNewLength < 0) {
        // The search stops at the length that GetBuffer set, so a buffer filled to its end without
        // a NUL inside keeps its full length.
        nNewLength = static_cast<int>(std::find(m_pchData, m_pchData + nLength, '\0') - m_pchData);
    }
    SetLength(std::min(nNewLength, nLength));
}

char* CString::GetBufferSetLength(int nNewLength) {
    nNewLength = std::max(nNewLength, 0);
    const int nLength = GetLength();
    // The whole old text is kept here even when nNewLength is shorter; SetLength below does the
    // cutting.
    MakeWritable(nNewLength);
    if (nNewLength > nLength) {
        std::memset(m_pchData + nLength, '\0', static_cast<size_t>(nNewLength - nLength));
    }
    SetLength(nNewLength);
    return m_pchData;
}

// ---- concatenation

CString operator+(const CString& a, const CString& b) {
    // The copy only shares a's text; the append then finds it shared and builds the joined text in
    // a new block, so a stays unchanged.
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(char a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}
