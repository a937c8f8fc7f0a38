#include "NewTraceLog.h"

#include "AfxGlobals.h"
#include "CString.h"
#include "TraceLogFormat.h"

#include <climits>

namespace {

CString TraceLogName(int n) {
    CString strName;
    strName.Format("trc%04d.log", n);
    return strName;
}

// The first name whose file cannot be opened for exclusive writing for any reason but sharing:
// normally the first that does not exist. A file that opens is free but taken, and one that is
// in use (another document's capture) is taken too.
CString FindFreeTraceLogName() {
    int n = 0;
    for (; n < INT_MAX; ++n) {
        const CString strName = TraceLogName(n);
        CFile probe;
        if (probe.Open(strName, CFile::modeWrite | CFile::shareExclusive)) {
            continue;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION) {
            break;
        }
    }
    return TraceLogName(n);
}

}  // namespace

BOOL CreateTraceLogFile(CFile& file) {
    const CString strName = FindFreeTraceLogName();
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    const auto header = BuildTraceFileHeader(
        TraceLogTime{now.wDay, now.wMonth, now.wYear, now.wHour, now.wMinute, now.wSecond});
    const UINT nFlags = CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeBinary;
    if (!file.Open(strName, nFlags) || !file.Write(header.data(), header.size())) {
        file.Close();
        AfxMessageBox("Error opening trace log file");
        return FALSE;
    }
    return TRUE;
}
