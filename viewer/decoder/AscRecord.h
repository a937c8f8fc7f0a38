#pragma once

#include "TraceRecord.h"

// The record of an ASCII text record (file record type 1): its payload rendered as text.
class CAscRecord : public CTraceRecord {
public:
    using CTraceRecord::CTraceRecord;

    int Decode(std::span<const std::uint8_t> record, unsigned nFlags) override;
    CString GetTypeTag() const override;
};
