// The device document's session with the status library: registering with the driver, choosing
// and opening one adapter, the requests whose answers come back through the exchange block and
// the two named events, and closing. The document (CFerrinTrcDoc) derives from it and supplies
// what belongs to the document: its trace log, the adapter choice of the application shell and
// its path name. Everything runs on the user-interface thread; a request waits at most 10000 ms
// for its answer, and a time-out ends the session.
#pragma once
#include <windows.h>

#include "CString.h"
#include "LineStats.h"
#include "LinkStats.h"
#include "StatusAnswer.h"
#include "StatusLibrary.h"

// Trace mask bits: D-channel trace messages, ASCII trace messages, Layer 1 event messages.
constexpr DWORD kTraceDChannel = 0x04;
constexpr DWORD kTraceAscii = 0x08;
constexpr DWORD kTraceLayer1 = 0x10;
constexpr DWORD kDefaultTraceMask = kTraceDChannel | kTraceAscii | kTraceLayer1;

constexpr DWORD kAnswerTimeoutMs = 10000;
constexpr size_t kStatusTextSize = 100;  // the callers' buffers of GetLineStatus

// The answers are read by the portable protocol of StatusAnswer.h; this class is its channel
// (the events, the exchange, the message box, the close) and makes the library's calls.
class CStatusLibrarySession : private AnswerChannel {
public:
    CStatusLibrarySession();
    virtual ~CStatusLibrarySession();
    CStatusLibrarySession(const CStatusLibrarySession&) = delete;
    CStatusLibrarySession& operator=(const CStatusLibrarySession&) = delete;

    // Register, choose, open. FALSE with an empty error text when the choice was cancelled or
    // the open refused (nothing to show).
    BOOL RegisterAndOpen(CString& strError);
    // Ends the session; TRUE when TevClose and its status both report success.
    BOOL CloseDevice(CString& strError);
    BOOL TraceEnable(CString& strError);
    BOOL TraceDisable(CString& strError);
    // Fills the given buffers (each kStatusTextSize characters, or null) with the line, layer 1
    // and the links' layer 2 and 3 states.
    BOOL GetLineStatus(CString& strError, int nLinkCount, char* pszLineStatus, char* pszActivation,
                       char* pszLink1Layer2, char* pszLink1Layer3, char* pszLink2Layer2,
                       char* pszLink2Layer3);
    BOOL GetLineStatistics(CString& strError);
    BOOL GetLinkStatistics(CString& strError, int nLink);
    BOOL ZeroLineStatistics(CString& strError);
    BOOL ZeroLinkStatistics(CString& strError, int nLink);

    BOOL IsOpen() const { return m_bOpen; }
    DWORD GetAdapterCount() const { return m_nAdapterCount; }
    // The held name of slot nIndex (0-7), narrowed; empty beyond the held ones.
    CString GetAdapterName(int nIndex) const;
    int GetChosenAdapter() const { return m_nChosenAdapter; }
    const CString& GetAdapterNumber() const { return m_strAdapterNumber; }
    CLineStats* GetLineStats() const { return m_pLineStats; }
    CLinkStats* GetLinkStats(int nLink) const;

    // Bits kTraceDChannel, kTraceAscii, kTraceLayer1; default all three.
    DWORD TraceMask = kDefaultTraceMask;

protected:
    // Creates the document's new trace log (failures are reported there).
    virtual BOOL CreateTraceLog() = 0;
    // The open trace log's file handle, or INVALID_HANDLE_VALUE.
    virtual HANDLE GetTraceLogHandle() const = 0;
    // The adapter choice among two or more: the index chosen, or -1 for Cancel.
    virtual int ChooseAdapter(const CString* pNames, int nCount) = 0;
    // The document's path name becomes the chosen adapter's name.
    virtual void SetSessionPathName(const CString& strName) = 0;

    TevSession* m_pTevSession;
    DWORD hDevice = 0;
    DWORD sessionId = 0;
    DWORD hAdapter = 0;
    DWORD m_nAdapterCount = 0;
    WCHAR m_adapterNames[kTevAdapterSlots][kTevAdapterNameChars] = {};
    int m_nChosenAdapter = -1;
    CString m_strAdapterNumber;
    BOOL m_bOpen = FALSE;
    TevExchange* m_pExchange = nullptr;
    CLineStats* m_pLineStats;
    CLinkStats* m_pLinkStats1;
    CLinkStats* m_pLinkStats2;

private:
    // The channel of the answer protocol.
    bool WaitForAnswer() override;
    const std::uint8_t* GetAnswer() override { return m_pExchange->pAnswer; }
    std::uint16_t GetPayloadOffset() override { return m_pExchange->nPayloadOffset; }
    void Acknowledge() override;
    void ShowTimeout(const StatusRequest& request) override;
    void EndSession() override;

    // A status request (line or link) answered: its payload bytes at nFirstAt and nSecondAt.
    BOOL AskStates(const StatusRequest& request, DWORD nCallResult, CString& strError, BYTE& nFirst,
                   size_t nFirstAt, BYTE& nSecond, size_t nSecondAt);
    void FreeExchange();
    // Ends a registration whose adapter did not open (choice cancelled, open refused).
    void Unregister(HANDLE hAppEvent, HANDLE hDriverEvent);
};
