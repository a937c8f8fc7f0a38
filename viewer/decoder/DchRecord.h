#pragma once

#include "TraceRecord.h"

#include <cstddef>

// The record of a D-channel frame (file record type 3): the LAPD frame decoded into the list's
// columns and, when it carries a Q.931 message, the message's elements as rows.
class CDchRecord : public CTraceRecord {
public:
    // Bit of Decode's flag word that switches the decoding of information elements on.
    static constexpr unsigned kDecodeElements = 0x08;
    // Message of a frame that ends before the octets its decoding needs.
    static constexpr const char* kTruncatedFrame = "TRUNCATED FRAME";
    // Value of an element whose length octet or contents lie beyond the end of the frame.
    static constexpr const char* kTruncatedElement = "TRUNCATED";

    using CTraceRecord::CTraceRecord;

    // Decodes the frame of the file record (direction bits at byte 17, frame length at 20, the
    // frame from 24). Fields whose octets lie beyond the frame stay empty. Returns 1.
    int Decode(std::span<const std::uint8_t> record, unsigned nFlags) override;
    CString GetTypeTag() const override;
    CString GetSource() const override;
    CString GetAddress() const override;
    CString GetFrameType() const override;
    CString GetPF() const override;
    CString GetNS() const override;
    CString GetNR() const override;
    CString GetCRV() const override;
    bool HasLayer3() const override;
    int GetIECount() const override;
    const CIeRow* GetIE(int nIndex) const override;

    // The call reference and message type of the layer 3 message (the frame's octets from the
    // message's first on). Returns 0.
    int DecodeQ931Header(std::span<const std::uint8_t> message);
    // One row per information element of the Q.931 message at nLayer3Offset in the frame, when
    // nFlags has kDecodeElements. Returns 0.
    int DecodeIEs(std::span<const std::uint8_t> frame, std::size_t nLayer3Offset, unsigned nFlags);

private:
    void DecodeControl(std::span<const std::uint8_t> frame);
    bool DecodeTeiManagement(std::span<const std::uint8_t> frame);
    void AddRow(std::size_t nOffset, int nId, const CString& strLength, const CString& strName,
                const CString& strValue);
};
