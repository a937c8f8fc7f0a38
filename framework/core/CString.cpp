#include "CString.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdarg>
#include <cstring>

namespace {

// The classic C locale's white space, as the run-time library's isspace sees it.
bool IsWhiteSpace(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

// Clamps [nFirst, nFirst + nCount) to [0, nLength) the way the string extractors do.
void ClampRange(int nLength, int& nFirst, int& nCount) {
    nFirst = std::clamp(nFirst, 0, nLength);
    nCount = std::clamp(nCount, 0, nLength - nFirst);
}

} // namespace

CString::CString(const char* psz) {
    if (psz != nullptr) {
        m_str = psz;
    }
}

CString::CString(const char* pch, int nLength) {
    if (pch != nullptr && nLength > 0) {
        m_str.assign(pch, static_cast<size_t>(nLength));
    }
}

CString::CString(char ch, int nRepeat) {
    if (nRepeat > 0) {
        m_str.assign(static_cast<size_t>(nRepeat), ch);
    }
}

CString& CString::operator=(const char* psz) {
    if (psz == nullptr) {
        m_str.clear();
    } else {
        m_str = psz; // std::string copes with psz pointing into m_str itself
    }
    return *this;
}

char CString::GetAt(int nIndex) const {
    assert(nIndex >= 0 && nIndex < GetLength());
    return m_str[static_cast<size_t>(nIndex)];
}

void CString::SetAt(int nIndex, char ch) {
    assert(nIndex >= 0 && nIndex < GetLength());
    m_str[static_cast<size_t>(nIndex)] = ch;
}

CString& CString::operator+=(const CString& str) {
    m_str += str.m_str;
    return *this;
}

CString& CString::operator+=(const char* psz) {
    if (psz != nullptr) {
        m_str += psz;
    }
    return *this;
}

CString& CString::operator+=(char ch) {
    m_str += ch;
    return *this;
}

int CString::Compare(const char* psz) const { return std::strcmp(m_str.c_str(), psz ? psz : ""); }

int CString::CompareNoCase(const char* psz) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_str.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
    for (;; ++a, ++b) {
        const int ca = std::tolower(*a);
        const int cb = std::tolower(*b);
        if (ca != cb || ca == 0) {
            return ca - cb;
        }
    }
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
    ClampRange(GetLength(), nFirst, nCount);
    return CString(m_str.data() + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
    nCount = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - nCount, nCount);
}

int CString::Find(char ch, int nStart) const {
    if (nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    const size_t pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* pszSub, int nStart) const {
    if (pszSub == nullptr || nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    const size_t pos = m_str.find(pszSub, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    const size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CString::MakeUpper() {
    for (char& ch : m_str) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
}

void CString::MakeLower() {
    for (char& ch : m_str) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
}

void CString::TrimLeft() {
    m_str.erase(m_str.begin(), std::find_if_not(m_str.begin(), m_str.end(), IsWhiteSpace));
}

void CString::TrimRight() {
    m_str.erase(std::find_if_not(m_str.rbegin(), m_str.rend(), IsWhiteSpace).base(), m_str.end());
}

void CString::Format(const char* pszFormat, ...) {
    std::string result;
    if (pszFormat != nullptr) {
        va_list args;
        va_start(args, pszFormat);
        va_list measure;
        va_copy(measure, args);
        const int nLength = std::vsnprintf(nullptr, 0, pszFormat, measure);
        va_end(measure);
        if (nLength > 0) {
            // Formatted aside and assigned after, so that the arguments may point into m_str.
            result.resize(static_cast<size_t>(nLength));
            std::vsnprintf(result.data(), result.size() + 1, pszFormat, args);
        }
        va_end(args);
    }
    m_str = std::move(result);
}

char* CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength > GetLength()) {
        m_str.resize(static_cast<size_t>(nMinBufLength), '\0');
    }
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    if (nNewLength < 0) {
        nNewLength = static_cast<int>(std::find(m_str.begin(), m_str.end(), '\0') - m_str.begin());
    }
    m_str.resize(static_cast<size_t>(std::min(nNewLength, GetLength())));
}

char* CString::GetBufferSetLength(int nNewLength) {
    m_str.resize(static_cast<size_t>(std::max(nNewLength, 0)), '\0');
    return m_str.data();
}

CString operator+(const CString& a, const CString& b) {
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
