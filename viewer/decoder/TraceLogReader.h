#pragma once

#include "TraceLogFormat.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

// Reads a saved trace log front to back in large blocks and judges each record exactly as reading
// it piece by piece would: the file header's 52 bytes, then per record its 16 header bytes and the
// rest of its length, fewer of either only at the end of the file. So the records, the check that
// stops the reading and the record it stops at are those of the piecewise reads, at a few reads
// per block instead of two per record.
class TraceLogReader {
public:
    // Reads up to nCount bytes to pDest and returns how many came; 0 at the end of the file.
    using ReadFunction = std::function<std::size_t(std::uint8_t* pDest, std::size_t nCount)>;

    static constexpr std::size_t kDefaultBlockSize = 64 * 1024;

    // The block holds at least the largest record. Allocation failure leaves IsReady() false.
    explicit TraceLogReader(ReadFunction read, std::size_t nBlockSize = kDefaultBlockSize);

    bool IsReady() const { return m_pBlock != nullptr; }

    // The check of the file header (Ok or NotALogFile); call it once, first.
    TraceCheck ReadFileHeader();

    // The next record that is shown (records of types 4, 5, 6, 8 and 9 are passed over): Ok with
    // record set to its bytes (valid until the next call), HeaderCut at the end of the log, else
    // the check that stops the reading (the reader stays at that record).
    TraceCheck ReadRecord(std::span<const std::uint8_t>& record);

private:
    // Makes at least nCount bytes available from m_nStart where the file holds them; returns how
    // many are available, at most nCount.
    std::size_t Fill(std::size_t nCount);

    ReadFunction m_read;
    std::size_t m_nBlockSize;
    std::unique_ptr<std::uint8_t[]> m_pBlock;
    std::size_t m_nStart = 0;  // first unconsumed byte
    std::size_t m_nEnd = 0;    // behind the last byte read
    bool m_bEndOfFile = false;
};
