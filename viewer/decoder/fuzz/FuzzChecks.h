#pragma once

#include "TraceRecord.h"

// Reads everything a view can ask of a decoded record and aborts when a text breaks its form:
// an element row beyond the frame or with a value over 45 characters, a hex dump whose rows are
// not 75 characters.
void CheckDecodedRecord(CTraceRecord& record, std::size_t nFrameLength);
