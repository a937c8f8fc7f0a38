/*
 * Serves records out of one block buffer that is refilled from a read callback. Fill keeps the
 * unconsumed bytes between m_nStart and m_nEnd, and the two read methods judge them there and
 * advance m_nStart. ReadFileHeader has to run first, since ReadRecord takes whatever comes next as
 * a record.
 */
#include "TraceLogReader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

// The block size is declared ahead of the block, so the allocation uses the raised size.
TraceLogReader::TraceLogReader(ReadFunction read, std::size_t nBlockSize)
    : m_read(std::move(read)),
      m_nBlockSize(std::max<std::size_t>(nBlockSize, kTraceRecordMaxLength)),
      m_pBlock(new (std::nothrow) std::uint8_t[m_nBlockSize]) {}

// nCount must not exceed the block size; callers ask for 52, 16 or a record length already checked
// to be at most 5000. With 6 bytes left at 65530 of a 65536-byte block, a request for 16 first
// moves those 6 to the front.
std::size_t TraceLogReader::Fill(std::size_t nCount) {
    if (m_nEnd - m_nStart < nCount && m_nStart + nCount > m_nBlockSize) {
        // Too little room behind what is left: move it to the front of the block.
        std::memmove(m_pBlock.get(), m_pBlock.get() + m_nStart, m_nEnd - m_nStart);
        m_nEnd -= m_nStart;
        m_nStart = 0;
    }
    while (m_nEnd - m_nStart < nCount && !m_bEndOfFile) {
        // Asks for all the free room, which is never zero here, so a result of 0 can only mean the
        // end of the file. Short reads just go round the loop again.
        const std::size_t nRead = m_read(m_pBlock.get() + m_nEnd, m_nBlockSize - m_nEnd);
        if (nRead == 0) {
            m_bEndOfFile = true;
        }
        m_nEnd += nRead;
    }
    return std::min(m_nEnd - m_nStart, nCount);
}

TraceCheck TraceLogReader::ReadFileHeader() {
    const std::size_t nHeader = Fill(kTraceFileHeaderSize);
    const TraceCheck check = CheckTraceFileHeader({m_pBlock.get() + m_nStart, nHeader});
    m_nStart += nHeader;
    return check;
}

TraceCheck TraceLogReader::ReadRecord(std::span<const std::uint8_t>& record) {
    for (;;) {
        const std::size_t nHeader = Fill(kTraceRecordHeaderSize);
        const std::uint8_t* pRecord = m_pBlock.get() + m_nStart;  // where the fill left it
        const TraceCheck headerCheck = CheckTraceRecordHeader({pRecord, nHeader});
        if (headerCheck != TraceCheck::Ok) {
            return headerCheck;
        }
        // The length is used only after the header check has bounded it, as Fill could not fit a
        // larger one into the block.
        const std::uint32_t nLength = ReadTraceRecordHeader({pRecord, nHeader}).nLength;
        const std::size_t nAvailable = Fill(nLength);
        pRecord = m_pBlock.get() + m_nStart;  // the fill may have moved it
        const TraceCheck check = CheckTraceRecord({pRecord, nAvailable});
        if (check != TraceCheck::Ok && check != TraceCheck::Skipped) {
            return check;
        }
        // Only a record that passed is consumed; after a refusal m_nStart still points at it, so
        // another call judges the same record.
        m_nStart += nLength;
        if (check == TraceCheck::Ok) {
            record = {pRecord, nLength};
            return check;
        }
    }
}
