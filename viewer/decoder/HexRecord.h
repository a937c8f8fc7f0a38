#pragma once

#include "TraceRecord.h"

// The record of a hex data record (file record type 2): its payload rendered as text.
class CHexRecord : public CTraceRecord {
public:
    using CTraceRecord::CTraceRecord;

    int Decode(std::span<const std::uint8_t> record, unsigned nFlags) override;
    CString GetTypeTag() const override;
};
