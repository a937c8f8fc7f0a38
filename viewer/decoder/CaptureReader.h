// The capture thread's pass over a growing trace log, apart from the file it reads: the thread
// reads through a CaptureSource (the log file's reads and position; Win32 in the store), one
// record at a time into its record buffer, judged by the format checks that the loader uses.
#pragma once

#include <cstddef>
#include <cstdint>

// The bytes of the log as the capture thread sees them: what the library has written so far.
class CaptureSource {
public:
    // Reads up to nCount bytes at the position and moves behind them; fewer at the end.
    virtual std::size_t Read(std::uint8_t* pDest, std::size_t nCount) = 0;
    virtual std::uint32_t GetPosition() = 0;
    virtual void SeekTo(std::uint32_t nOffset) = 0;

protected:
    ~CaptureSource() = default;
};

// Where a capture stands: the record buffer and what the last pass left in it.
struct CaptureCursor {
    std::uint8_t* m_pRecordBuffer = nullptr;   // kTraceRecordMaxLength bytes
    const std::uint8_t* m_pPayload = nullptr;  // the payload of the record in the buffer
    // Where the next capture starts reading: the start of the record being read or waiting to be
    // added, and behind it once it has been added. Kept across stop and start.
    std::uint32_t m_nResumeOffset = 0;
    std::uint32_t m_nRecordEnd = 0;  // the offset behind the record in the buffer
};

// What one pass over the log found at the source's position.
enum class CapturePass {
    NotYet,      // the header or the record is not complete; the position is back at its start
    PassedOver,  // a record (or 16 bytes of a bad record header) that is not shown; the position is behind it
    Record,      // a record to show is in the buffer; the position is behind it
};

// One pass of the capture thread: notes the position as the resume offset, reads the file header
// when at 0, then one record into the cursor's buffer. Nothing behind the record's length is read.
CapturePass ReadNextRecord(CaptureSource& source, CaptureCursor& cursor);
