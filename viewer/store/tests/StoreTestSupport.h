// Helpers of the record store's tests: logs on disk, the current directory, the standard error
// stream, and a window that answers the capture thread the way the document does.
#pragma once
#include <windows.h>

#include "TraceStore.h"
#include "TraceTestSupport.h"

#include <functional>
#include <initializer_list>
#include <string>

// The 52 header bytes of a log created on 5 March 1998 at 07:08:09.
Bytes LogHeader();
// A header followed by these records.
Bytes LogOf(std::initializer_list<Bytes> records);
Bytes Concat(std::initializer_list<Bytes> parts);
// An ASCII record whose payload is the text.
Bytes TextRecord(const std::string& strText);
// A record of type nType and length nLength: header and trailer filled in, zeros between (a
// length below 20 gives just the 16 header bytes).
Bytes RawRecord(unsigned nType, std::uint32_t nLength);
// A text, hex or D-channel record of length nLength whose n field says nPayload.
Bytes RecordClaiming(unsigned nType, std::uint32_t nLength, std::uint32_t nPayload);
Bytes WithTrailer(Bytes record, std::uint32_t nTrailer);
// The first nBytes (up to 52) of LogHeader(): the signature, then the date and time.
Bytes Signature(std::size_t nBytes);
// What the store shows as the Message of TextRecord(strText).
std::string TextMessage(const std::string& strText);

bool WriteBytes(const std::string& strPath, const Bytes& bytes);
bool ReadBytes(const std::string& strPath, Bytes& bytes);

// The Messages of all records of the store, in order.
std::vector<std::string> Messages(const CTraceStore& store);

// Waits until done() holds, at most nTimeoutMs, without dispatching messages (they stay queued).
bool WaitWithoutPumping(const std::function<bool()>& done, DWORD nTimeoutMs = 5000);

// Makes a folder the current directory for the object's life.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& strPath);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::string m_strPrevious;
};

// Catches what the C runtime writes to its standard error stream while the object lives.
class StderrCapture {
public:
    explicit StderrCapture(const std::string& strFile);
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    std::string Text() const;

private:
    std::string m_strFile;
    int m_nFile;
    int m_nSaved;
};

// A plain window that stands in for the view receiving the capture thread's messages. By
// default it does what the document does on an arrival: AddLiveRecord, then the acknowledgement.
class ArrivalWindow {
public:
    explicit ArrivalWindow(CTraceStore& store);
    ~ArrivalWindow();
    ArrivalWindow(const ArrivalWindow&) = delete;
    ArrivalWindow& operator=(const ArrivalWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    int Arrivals() const { return m_nArrivals; }
    // The indexes AddLiveRecord returned, one per arrival.
    const std::vector<int>& Indexes() const { return m_indexes; }
    // Waits, without dispatching anything, until an arrival message is queued for the window.
    bool WaitForQueuedArrival(DWORD nTimeoutMs = 5000) const;

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    CTraceStore& m_store;
    HWND m_hWnd = nullptr;
    int m_nArrivals = 0;
    std::vector<int> m_indexes;
};
