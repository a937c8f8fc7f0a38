#pragma once

#include "TraceRecord.h"

#include <memory>

// Flag word with which the record store decodes every record (information elements included).
constexpr unsigned kTraceDecodeFlags = 0x5F;

// Builds the decoded record of one file record, as both readers of a log do: the subclass of
// the record's type with its payload length, the payload copied in, decoded with
// kTraceDecodeFlags, and the first 24 bytes kept as its header. `record` holds at least the
// record's L bytes (a reader's whole record buffer will do; bytes behind L are not read).
// Returns null unless CheckTraceRecord finds a record to show.
std::unique_ptr<CTraceRecord> BuildTraceRecord(std::span<const std::uint8_t> record);
