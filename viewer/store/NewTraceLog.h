// The creation of a device document's trace log: the first free name trc0000.log, trc0001.log,
// ... of the current directory, created with the log's header. The document owns the file.
#pragma once
#include <windows.h>

#include "CFile.h"

// Opens `file` as the new log: written through it, readable by others (the capture thread) but
// not writable. On failure shows "Error opening trace log file" and returns FALSE, `file` closed.
BOOL CreateTraceLogFile(CFile& file);
