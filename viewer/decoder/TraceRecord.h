#pragma once

#include "CString.h"
#include "IeRow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Bytes 0-23 of a trace file record: the record header and the four bytes behind it.
using TraceRecordPrefix = std::array<std::uint8_t, 24>;

// One record of a trace log as the viewer shows it: its payload bytes, a copy of the first 24
// bytes of its file record, and the texts decoded from it. The record store creates it on the
// heap through one of the four subclasses and deletes it through this class. The subclasses add
// no members; they only replace the virtual operations, which keep this order.
class CTraceRecord {
public:
    explicit CTraceRecord(std::uint32_t nPayloadLength);
    CTraceRecord(const CTraceRecord&) = delete;
    CTraceRecord& operator=(const CTraceRecord&) = delete;

    // Decodes the record from its file record (as read, header first) and fills the texts.
    virtual int Decode(std::span<const std::uint8_t> record, unsigned nFlags);
    // Hex dump of the payload, 16 bytes a row, each row 75 characters ending in CR LF.
    virtual bool FormatHex(CString& strOut);
    // Keeps the text up to its first line feed and the rest behind it.
    virtual void SetText(const CString& strText);
    virtual CString GetTypeTag() const;
    virtual CString GetSource() const;
    virtual CString GetAddress() const;
    virtual CString GetFrameType() const;
    virtual CString GetPF() const;
    virtual CString GetNS() const;
    virtual CString GetNR() const;
    virtual CString GetCRV() const;
    virtual CString GetMessage() const;
    virtual CString GetL1Event() const;
    virtual CString GetL1State() const;
    virtual bool HasLayer3() const;
    virtual CString GetSpare1() const;
    virtual CString GetSpare2() const;
    virtual CString GetSpare3() const;
    virtual CString GetSpare4() const;
    virtual CString GetSpare5() const;
    virtual int GetIECount() const;
    // The element row at nIndex, or nullptr when there is none.
    virtual const CIeRow* GetIE(int nIndex) const;

    virtual ~CTraceRecord();

    void SetHeader(TraceRecordPrefix header);
    // Copies the payload from its start. A source shorter than the payload length fills only its
    // own bytes (the rest stays zero); nothing behind the source is read.
    void AppendPayload(std::span<const std::uint8_t> source);

    unsigned GetSequence() const;
    unsigned GetHours() const { return m_header[8]; }
    unsigned GetMinutes() const { return m_header[9]; }
    unsigned GetSeconds() const { return m_header[10]; }
    unsigned GetHundredths() const { return m_header[11]; }
    unsigned GetB() const { return m_header[12]; }
    unsigned GetLN() const { return m_header[13]; }

    std::uint32_t GetPayloadLength() const { return m_nPayloadLength; }
    std::span<const std::uint8_t> GetPayload() const { return {m_pPayload.get(), m_nPayloadLength}; }

protected:
    // The text decoding of ASCII and hex records: the Message from the payload, whose terminating
    // zero byte, if any, leaves both the text and the dump.
    void RenderPayloadText();

    std::uint32_t m_nPayloadLength;
    std::size_t m_nCursor = 0;  // copy and dump position in the payload
    std::unique_ptr<std::uint8_t[]> m_pPayload;  // the payload length's bytes, zero until copied
    CString m_strSecondPart;
    CString m_strFirstLine;
    TraceRecordPrefix m_header{};
    CString m_strSource;
    CString m_strAddress;
    CString m_strFrameType;
    CString m_strPF;
    CString m_strNS;
    CString m_strNR;
    CString m_strCRV;
    CString m_strMessage;
    CString m_strL1Event;
    CString m_strL1State;
    bool m_bHasLayer3 = false;
    std::vector<std::unique_ptr<CIeRow>> m_rows;
};
