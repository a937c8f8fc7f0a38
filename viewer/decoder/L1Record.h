#pragma once

#include "TraceLogFormat.h"
#include "TraceRecord.h"

// The record of a Layer 1 event (file record type 7): the event code at record byte 16 and the
// state code at byte 17 become the Layer 1 texts and the Message.
class CL1Record : public CTraceRecord {
public:
    // Layer 1 records carry no payload of their own; the object keeps the four bytes from the
    // event code on, which the hex view shows.
    CL1Record() : CTraceRecord(kTraceLayer1PayloadLength) {}

    int Decode(std::span<const std::uint8_t> record, unsigned nFlags) override;
    CString GetTypeTag() const override;
};
