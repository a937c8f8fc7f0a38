#include "CaptureFileSource.h"

std::size_t CCaptureFileSource::Read(std::uint8_t* pDest, std::size_t nCount) {
    return m_file.Read(pDest, static_cast<UINT>(nCount));
}

void CCaptureFileSource::SeekTo(std::uint32_t nOffset) {
    m_file.Seek(static_cast<LONG>(nOffset), CFile::begin);
}
