// The rules by which the serial-port probe reads the PC Card modem's answers: how one reply is
// collected from the port's reads, and what the identification reply gives.
#pragma once
#include <cstddef>

#include "CString.h"

// One reply as it is collected: each read's bytes are appended while the 16384-character buffer
// has room (what does not fit is dropped); the reply is complete once it holds "OK" anywhere or
// four reads were made, also reads that returned no byte.
class ModemReply {
public:
    static constexpr size_t kLimit = 16384;  // characters, the terminating zero included
    static constexpr size_t kReadChunk = 1024;
    static constexpr int kReads = 4;

    // One read that returned `count` bytes.
    void Append(const char* bytes, size_t count);
    bool IsComplete() const { return m_sawOk || m_reads >= kReads; }
    int Reads() const { return m_reads; }
    // The reply as text: it ends at its first zero byte.
    CString Text() const;

private:
    CString m_collected;
    int m_reads = 0;
    bool m_sawOk = false;
};

// The identification reply: false when it does not name `product` (not our modem). Otherwise
// true, and when it holds `partNumber`, `firmwareText` becomes the reply from there to the end of
// that line, without the carriage return before its line feed; without `partNumber` the text
// stays as it was.
bool ReadIdentification(const CString& reply, const char* product, const char* partNumber,
                        CString& firmwareText);
