/*
 * Builds log files byte by byte, intact or with a chosen fault, and gives the store tests their
 * surroundings. RawRecord lays out a record, and RecordClaiming and WithTrailer overwrite one
 * field of it, so a test can break a single rule; LogOf puts such records behind a file header.
 * CurrentDirectory and StderrCapture change state of the whole process and restore it in their
 * destructors, so nested ones must end in reverse order. ArrivalWindow answers the capture thread
 * as the document would, on the thread that pumps its messages.
 */
#include "StoreTestSupport.h"

#include "TraceLogFormat.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>

namespace {

// Stores the low byte first: 5000 (0x1388) becomes 88 13 00 00. The four bytes must exist already,
// as nothing is checked or grown here.
void PutLe32(Bytes& bytes, std::size_t nOffset, std::uint32_t nValue) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[nOffset + i] = static_cast<std::uint8_t>(nValue >> (8 * i));
    }
}

}  // namespace

// Below 20 there is no room for a 16-byte header and a 4-byte trailer, so just the header is made,
// claiming the short length. For 19 a trailer would start at 15 and run past those 16 bytes.
Bytes RawRecord(unsigned nType, std::uint32_t nLength) {
    Bytes record(nLength < 20 ? 16 : nLength);
    PutLe32(record, 0, nLength);
    record[4] = static_cast<std::uint8_t>(nType);
    if (nLength >= 20) PutLe32(record, nLength - 4, nLength);
    return record;
}

// Changes the claimed payload length but not the record's size, so the two may disagree. The
// record must be long enough to hold the field.
Bytes RecordClaiming(unsigned nType, std::uint32_t nLength, std::uint32_t nPayload) {
    Bytes record = RawRecord(nType, nLength);
    PutLe32(record, nType == kTraceDChannelRecord ? kTraceFrameLengthOffset : kTraceTextLengthOffset,
            nPayload);
    return record;
}

// Works on a copy, so the caller's record stays intact, and leaves the length at the front as it
// was.
Bytes WithTrailer(Bytes record, std::uint32_t nTrailer) {
    PutLe32(record, record.size() - 4, nTrailer);
    return record;
}

Bytes Signature(std::size_t nBytes) {
    const Bytes header = LogHeader();
    return Bytes(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(nBytes));
}

// The fixed date and time give the same bytes on each call, so a file can be compared with a fresh
// header.
Bytes LogHeader() {
    const auto header = BuildTraceFileHeader(TraceLogTime{5, 3, 1998, 7, 8, 9});
    return Bytes(header.begin(), header.end());
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

Bytes LogOf(std::initializer_list<Bytes> records) {
    Bytes file = LogHeader();
    for (const Bytes& record : records) {
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

Bytes TextRecord(const std::string& strText) {
    return TextFileRecord(kTraceAsciiRecord, Bytes(strText.begin(), strText.end()));
}

std::string TextMessage(const std::string& strText) {
    return strText + "\n";  // short texts: one line, closed by a line feed
}

bool WriteBytes(const std::string& strPath, const Bytes& bytes) {
    const HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) return false;
    DWORD nWritten = 0;
    // An empty file needs no write: nWritten stays 0 and equals the size.
    const BOOL bOk =
        bytes.empty() || WriteFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &nWritten, nullptr);
    CloseHandle(hFile);
    return bOk && nWritten == bytes.size();
}

bool ReadBytes(const std::string& strPath, Bytes& bytes) {
    // Sharing for writing is needed to read the standard error file while StderrCapture still has
    // it open.
    const HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) return false;
    bytes.resize(GetFileSize(hFile, nullptr));
    DWORD nRead = 0;
    const BOOL bOk =
        bytes.empty() || ReadFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &nRead, nullptr);
    CloseHandle(hFile);
    return bOk && nRead == bytes.size();
}

std::vector<std::string> Messages(const CTraceStore& store) {
    std::vector<std::string> messages;
    for (int i = 0; i < store.GetCount(); ++i) {
        messages.push_back(Text(store.GetMessage(i)));
    }
    return messages;
}

bool WaitWithoutPumping(const std::function<bool()>& done, DWORD nTimeoutMs) {
    const DWORD nStart = GetTickCount();
    while (!done()) {
        // The unsigned difference stays right when the tick count wraps to 0.
        if (GetTickCount() - nStart >= nTimeoutMs) return false;
        Sleep(1);  // look again at once; other threads run meanwhile
    }
    return true;
}

CurrentDirectory::CurrentDirectory(const std::string& strPath) {
    char szPrevious[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szPrevious, szPrevious);
    m_strPrevious = szPrevious;
    SetCurrentDirectoryA(strPath.c_str());
}

CurrentDirectory::~CurrentDirectory() {
    // Must run before the folder is deleted, as Windows does not remove a process's current
    // directory.
    SetCurrentDirectoryA(m_strPrevious.c_str());
}

StderrCapture::StderrCapture(const std::string& strFile) : m_strFile(strFile) {
    // Sends text buffered earlier to the old target, so it does not end up in the capture.
    std::fflush(stderr);
    // Binary mode keeps a line feed as one byte, so the captured text compares directly with "\n".
    m_nFile = _open(strFile.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    m_nSaved = _dup(_fileno(stderr));
    _dup2(m_nFile, _fileno(stderr));
}

StderrCapture::~StderrCapture() {
    // Flushed before the switch back, or captured text still buffered would reach the real stream.
    std::fflush(stderr);
    _dup2(m_nSaved, _fileno(stderr));
    _close(m_nSaved);
    _close(m_nFile);
}

std::string StderrCapture::Text() const {
    std::fflush(stderr);
    Bytes bytes;
    ReadBytes(m_strFile, bytes);
    return std::string(bytes.begin(), bytes.end());
}

namespace {
const char kArrivalClass[] = "StoreTestArrivalWindow";
}

ArrivalWindow::ArrivalWindow(CTraceStore& store) : m_store(store) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kArrivalClass;
    RegisterClassA(&wc);  // fails harmlessly when a previous window registered it
    m_hWnd = CreateWindowA(kArrivalClass, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                           nullptr);
    // Messages sent during creation arrive before this line, find no pointer and get the default
    // handling.
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ArrivalWindow::~ArrivalWindow() {
    DestroyWindow(m_hWnd);
}

bool ArrivalWindow::WaitForQueuedArrival(DWORD nTimeoutMs) const {
    const DWORD nStart = GetTickCount();
    for (;;) {
        MSG msg;
        // PM_NOREMOVE leaves the arrival queued, so a test can act while the record is still
        // unanswered.
        if (PeekMessageA(&msg, m_hWnd, WM_TRACE_RECORD_ARRIVED, WM_TRACE_RECORD_ARRIVED, PM_NOREMOVE)) {
            return true;
        }
        const DWORD nElapsed = GetTickCount() - nStart;
        if (nElapsed >= nTimeoutMs) return false;
        const DWORD nWait = nTimeoutMs - nElapsed;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, nWait < 10 ? nWait : 10, QS_POSTMESSAGE);
    }
}

LRESULT CALLBACK ArrivalWindow::WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    auto* pThis = reinterpret_cast<ArrivalWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (nMessage == WM_TRACE_RECORD_ARRIVED && pThis) {
        // What the document does when the view hands it an arrival.
        ++pThis->m_nArrivals;
        // The record must be added before the event is set: the acknowledgement lets the capture
        // thread reuse the buffer. The index is kept even when it is -1, so a repeated message
        // would show in the list.
        pThis->m_indexes.push_back(pThis->m_store.AddLiveRecord(reinterpret_cast<CaptureBlock*>(wParam)));
        SetEvent(pThis->m_store.GetAckEvent());
        return 0;
    }
    return DefWindowProcA(hWnd, nMessage, wParam, lParam);
}
