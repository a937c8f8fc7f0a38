// The capture thread's reads of the open trace log: a CaptureSource over a CFile (ReadFile and
// the file position).
#pragma once
#include "CFile.h"
#include "CaptureReader.h"

class CCaptureFileSource : public CaptureSource {
public:
    explicit CCaptureFileSource(CFile& file) : m_file(file) {}

    std::size_t Read(std::uint8_t* pDest, std::size_t nCount) override;
    std::uint32_t GetPosition() override { return m_file.GetPosition(); }
    void SeekTo(std::uint32_t nOffset) override;

private:
    CFile& m_file;
};
