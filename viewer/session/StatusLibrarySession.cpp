/*
 * Runs a session with the status library as a strict exchange of request and answer over two
 * events. RegisterAndOpen registers, picks an adapter and creates the exchange block that the
 * library fills; each request then makes its library call, waits in AwaitAnswer, copies what it
 * needs from the payload and calls Acknowledge. The payload lies in the shared block, so it must
 * be copied before the acknowledgement. A time-out closes the device, after which further requests
 * return FALSE at once.
 */
#include "StatusLibrarySession.h"

#include "AfxGlobals.h"
#include "StateTexts.h"
#include "resource.h"

#include <cstring>

// The labels and time-out message of one request of the answer protocol.
struct StatusRequest {
    const char* pszCallLabel;      // formatted with the call's result where it has "%d"
    UINT nTimeoutStringId;         // the time-out message from the string table, or 0
    const char* pszTimeoutText;    // else this text
    const char* pszResponseLabel;  // formatted with the answer's status
    // When set, AwaitAnswer signals the driver event after a time-out before it closes the device.
    // Only the trace disable request leaves it out.
    bool bAcknowledgeAfterTimeout;
};

namespace {

const StatusRequest kTraceEnable = {
    "Tev Trace Control Enable %d", IDS_DEVICE_NOT_RESPONDING, nullptr,
    "Tev Trace Control Enable Response %d", true};
// Neither label has a "%d", so a failure is reported without its number.
const StatusRequest kTraceDisable = {
    "Tev Trace Control Disable", 0, "TevLineTraceControlDisable response timed out",
    "Tev Trace Control Disable", false};
const StatusRequest kLineStatus = {
    "Tev LineGetStatus %d", 0, "LineGetStatus response timed out", "TevLineGetStatus Response %d",
    true};
const StatusRequest kLinkStatus = {
    "Tev LinkGetStatus %d", 0, "LinkGetStatus response timed out", "TevLinkGetStatus Response %d",
    true};
const StatusRequest kLineStatistics = {
    "Tev TevLineGetStatistics %d", 0, "TevLineGetStatistics response timed out",
    "Tev TevLineGetStatistics %d", true};
const StatusRequest kLinkStatistics = {
    "Tev TevLinkGetStatistics %d", 0, "TevLinkGetStatistics response timed out",
    "Tev TevLinkGetStatistics %d", true};
const StatusRequest kZeroLine = {
    "Tev TevLineZeroStatistics %d", 0, "TevLineZeroStatistics response timed out",
    "TevLineZeroStatistics Response %d", true};
const StatusRequest kZeroLink = {
    "Tev TevLinkZeroStatistics %d", 0, "TevLinkZeroStatistics response timed out",
    "TevLinkZeroStatistics Response %d", true};

// Register results that mean the driver cannot be reached at all.
bool IsDriverUnreachable(DWORD nResult) {
    return nResult == ERROR_INVALID_HANDLE || nResult == ERROR_NOT_SUPPORTED;
}

// The number is formatted only into labels that have a place for it; others are copied unchanged.
CString Label(const char* pszLabel, DWORD nValue) {
    CString strText;
    if (std::strstr(pszLabel, "%d") != nullptr) {
        strText.Format(pszLabel, static_cast<int>(nValue));
    } else {
        strText = pszLabel;
    }
    return strText;
}

CString LoadText(UINT nId) {
    CString strText;
    AfxLoadString(nId, strText);
    return strText;
}

// The low byte of each UTF-16 character up to the terminating zero.
CString Narrow(const WCHAR* pName) {
    CString strName;
    // The bound matters for a name that fills its slot and has no terminating zero.
    for (int i = 0; i < kTevAdapterNameChars && pName[i] != 0; ++i)
        strName += static_cast<char>(pName[i] & 0xFF);
    return strName;
}

void Fill(char* pszBuffer, const char* pszText) {
    // A null buffer means that the caller does not want this text. Any other buffer must hold
    // kStatusTextSize bytes; longer texts are cut and still terminated.
    if (pszBuffer != nullptr) lstrcpynA(pszBuffer, pszText, kStatusTextSize);
}

using StateStringCall = DWORD(__cdecl*)(int, char**);

// A link state text from the library, into the caller's buffer, bounded.
void FillLinkState(char* pszBuffer, StateStringCall call, BYTE nState) {
    if (pszBuffer == nullptr) return;
    // Starts zeroed, so a call that writes nothing yields an empty text. The last byte is set to
    // zero again after the call, so that Fill cannot read past the end.
    char szText[256] = {};
    char* pText = szText;
    call(nState, &pText);
    szText[sizeof szText - 1] = 0;
    Fill(pszBuffer, szText);
}

}  // namespace

CStatusLibrarySession::CStatusLibrarySession()
    : m_pTevSession(new TevSession{}), m_pLineStats(new CLineStats),
      m_pLinkStats1(new CLinkStats(1)), m_pLinkStats2(new CLinkStats(2)) {}

CStatusLibrarySession::~CStatusLibrarySession() {
    // Comes first because FreeExchange writes to m_pTevSession, which is deleted below.
    FreeExchange();
    delete m_pLineStats;
    delete m_pLinkStats1;
    delete m_pLinkStats2;
    delete m_pTevSession;
}

CString CStatusLibrarySession::GetAdapterName(int nIndex) const {
    if (nIndex < 0 || nIndex >= kTevAdapterSlots) return CString();
    return Narrow(m_adapterNames[nIndex]);
}

// Gives null for links other than 1 and 2; the callers test for it.
CLinkStats* CStatusLibrarySession::GetLinkStats(int nLink) const {
    return nLink == 1 ? m_pLinkStats1 : nLink == 2 ? m_pLinkStats2 : nullptr;
}

// Clears both pointers to the block together, so the library's session structure does not keep one
// to freed memory. A second call does nothing.
void CStatusLibrarySession::FreeExchange() {
    delete m_pExchange;
    m_pExchange = nullptr;
    if (m_pTevSession != nullptr) m_pTevSession->pExchange = nullptr;
}

void CStatusLibrarySession::Unregister(HANDLE hAppEvent, HANDLE hDriverEvent) {
    // A registration without an open adapter ends through TevClose too, which takes the events.
    DWORD nStatus = 0;
    TevClose(hDevice, sessionId, 0, &nStatus, hAppEvent, hDriverEvent);
}

// Registers, lets the user choose among several adapters, sets up the exchange block and opens the
// adapter. strError is set only when registration fails; a cancelled choice or a failed open
// returns FALSE and leaves it as it was. Both of those paths end the registration first.
BOOL CStatusLibrarySession::RegisterAndOpen(CString& strError) {
    CreateTraceLog();  // a failure is reported there; the session opens all the same

    WCHAR names[kTevAdapterSlots][kTevAdapterNameChars] = {};
    DWORD nCount = 0;
    const DWORD nResult = TevRegister(&hDevice, &sessionId, &nCount, &names[0][0]);
    if (nResult != 0) {
        strError = LoadText(IsDriverUnreachable(nResult) ? IDS_NO_DRIVER_COMMUNICATION
                                                         : IDS_CANNOT_REGISTER);
        return FALSE;
    }
    // The reported count may exceed the slots of the name table: 10 adapters become 8, so the
    // loops stay within the arrays.
    const int nHeld = nCount > kTevAdapterSlots ? kTevAdapterSlots : static_cast<int>(nCount);
    m_nAdapterCount = static_cast<DWORD>(nHeld);
    std::memset(m_adapterNames, 0, sizeof m_adapterNames);
    for (int i = 0; i < nHeld; ++i) {
        // A name that fills its slot is cut to 19 characters so that it stays terminated.
        std::memcpy(m_adapterNames[i], names[i], (kTevAdapterNameChars - 1) * sizeof(WCHAR));
    }

    // With fewer than two adapters there is nothing to choose and slot 0 is used. With none, its
    // name is empty.
    m_nChosenAdapter = 0;
    if (nHeld >= 2) {
        CString strNames[kTevAdapterSlots];
        for (int i = 0; i < nHeld; ++i) strNames[i] = Narrow(m_adapterNames[i]);
        const int nChoice = ChooseAdapter(strNames, nHeld);
        if (nChoice < 0 || nChoice >= nHeld) {
            m_nChosenAdapter = -1;
            // No exchange block has been made yet, so there are no events to hand over.
            Unregister(nullptr, nullptr);
            return FALSE;
        }
        m_nChosenAdapter = nChoice;
    }

    const CString strName = Narrow(m_adapterNames[m_nChosenAdapter]);
    m_strAdapterNumber.Empty();
    // Collects the digits wherever they stand in the name: "A1B2" gives "12".
    for (int i = 0; i < strName.GetLength(); ++i) {
        if (strName[i] >= '0' && strName[i] <= '9') m_strAdapterNumber += strName[i];
    }
    SetSessionPathName(strName);

    // Drops a block left from an earlier open before a new one is made.
    FreeExchange();
    m_pExchange = new TevExchange{};
    m_pExchange->hTraceLog = GetTraceLogHandle();
    // Both events are manual-reset and start unsignalled. They stay signalled until ResetEvent,
    // which is why each answer has to be acknowledged explicitly.
    m_pExchange->appEvent = CreateEventA(nullptr, TRUE, FALSE, "FerrinAppEvent");
    m_pExchange->driverEvent = CreateEventA(nullptr, TRUE, FALSE, "FerrinDriverEvent");
    m_pExchange->bActive = 1;
    // Has to be set before TevOpen, which receives the session structure.
    m_pTevSession->pExchange = m_pExchange;

    // The first slot's name is opened whatever was chosen, as the configuration wizard does.
    DWORD nStatus = 0;
    DWORD nAdapter = 0;
    if (TevOpen(hDevice, sessionId, m_adapterNames[0], &nAdapter, &nStatus, m_pTevSession) != 0 ||
        nStatus != 0) {
        // The event handles are read from the block, so it is freed only after this call.
        Unregister(m_pExchange->appEvent, m_pExchange->driverEvent);
        FreeExchange();
        return FALSE;
    }
    hAdapter = nAdapter;
    m_pTevSession->hDevice = hDevice;
    m_pTevSession->sessionId = sessionId;
    m_pTevSession->hAdapter = hAdapter;
    m_bOpen = TRUE;
    return TRUE;
}

// Turns one library call into an outcome. The caller has already made the call and passes its
// result. After Answered the caller must copy what it needs and call Acknowledge, even when the
// status is not 0. After TimedOut the device is closed and the exchange block freed, so neither
// may be touched. After CallFailed nothing was waited for and the device is still open.
CStatusLibrarySession::Outcome CStatusLibrarySession::AwaitAnswer(const Request& request,
                                                                  DWORD nCallResult,
                                                                  CString& strError,
                                                                  Answer& answer) {
    if (nCallResult != 0) {
        strError = Label(request.pszCallLabel, nCallResult);
        return Outcome::CallFailed;
    }
    if (WaitForSingleObject(m_pExchange->appEvent, kAnswerTimeoutMs) != WAIT_OBJECT_0) {
        if (request.nTimeoutStringId != 0) {
            AfxMessageBox(request.nTimeoutStringId);
        } else {
            AfxMessageBox(request.pszTimeoutText);
        }
        // Must come before CloseDevice, which frees the block that holds the events.
        if (request.bAcknowledgeAfterTimeout) Acknowledge();
        CString strIgnored;
        CloseDevice(strIgnored);
        return Outcome::TimedOut;
    }
    answer.pPayload = m_pExchange->pAnswer + m_pExchange->nPayloadOffset;
    // Copied bytewise, because the status need not be aligned within the answer buffer.
    std::memcpy(&answer.nStatus, m_pExchange->pAnswer + kTevAnswerStatusOffset, sizeof answer.nStatus);
    if (answer.nStatus != 0) strError = Label(request.pszResponseLabel, answer.nStatus);
    return Outcome::Answered;
}

// The reset comes first. If the driver were released before it, the signal for its next answer
// could be wiped out and the next wait would time out.
void CStatusLibrarySession::Acknowledge() {
    ResetEvent(m_pExchange->appEvent);
    SetEvent(m_pExchange->driverEvent);
}

BOOL CStatusLibrarySession::CloseDevice(CString& /*strError*/) {
    // Makes repeated closing harmless, for instance after a time-out has already closed the
    // device.
    if (!m_bOpen) return FALSE;
    DWORD nGsmStatus = 0;
    TevGsmClose(hDevice, sessionId, hAdapter, &nGsmStatus);
    // A missing answer is reported, but closing goes on so that the session still ends.
    if (WaitForSingleObject(m_pExchange->appEvent, kAnswerTimeoutMs) != WAIT_OBJECT_0)
        AfxMessageBox(IDS_DEVICE_NOT_RESPONDING);
    ResetEvent(m_pExchange->appEvent);
    // Cleared before the driver event is signalled, so that whoever wakes on the event finds the
    // exchange already inactive.
    m_pExchange->bActive = 0;
    SetEvent(m_pExchange->driverEvent);
    DWORD nStatus = 0;
    // Takes both events from the block, which therefore has to live until after this call.
    const DWORD nResult = TevClose(hDevice, sessionId, hAdapter, &nStatus, m_pExchange->appEvent,
                                   m_pExchange->driverEvent);
    m_bOpen = FALSE;
    FreeExchange();
    return nResult == 0 && nStatus == 0;
}

BOOL CStatusLibrarySession::TraceEnable(CString& strError) {
    if (!m_bOpen) return FALSE;
    Answer answer;
    // The library call is an argument and so runs before AwaitAnswer starts to wait.
    if (AwaitAnswer(kTraceEnable, TevLineTraceControlEnable(hDevice, sessionId, hAdapter, TraceMask),
                    strError, answer) != Outcome::Answered)
        return FALSE;
    Acknowledge();
    return answer.nStatus == 0;
}

BOOL CStatusLibrarySession::TraceDisable(CString& strError) {
    if (!m_bOpen) return FALSE;
    Answer answer;
    if (AwaitAnswer(kTraceDisable, TevLineTraceControlDisable(hDevice, sessionId, hAdapter),
                    strError, answer) != Outcome::Answered)
        return FALSE;
    Acknowledge();
    return answer.nStatus == 0;
}

// Fetches two state bytes at the given payload offsets. They are stored even when the status
// reports a refusal, so the caller may use them only if the result is TRUE.
BOOL CStatusLibrarySession::AskStates(const Request& request, DWORD nCallResult,
                                      CString& strError, BYTE& nFirst, size_t nFirstAt,
                                      BYTE& nSecond, size_t nSecondAt) {
    Answer answer;
    if (AwaitAnswer(request, nCallResult, strError, answer) != Outcome::Answered) return FALSE;
    // Both bytes are read before Acknowledge, which lets the driver reuse the answer buffer.
    nFirst = answer.pPayload[nFirstAt];
    nSecond = answer.pPayload[nSecondAt];
    Acknowledge();
    return answer.nStatus == 0;
}

BOOL CStatusLibrarySession::GetLineStatus(CString& strError, int nLinkCount, char* pszLineStatus,
                                          char* pszActivation, char* pszLink1Layer2,
                                          char* pszLink1Layer3, char* pszLink2Layer2,
                                          char* pszLink2Layer3) {
    // Placeholders go in first, so each early return leaves readable texts in the buffers, also
    // when no session is open.
    Fill(pszLineStatus, "Unable to determine status");
    Fill(pszActivation, "Unable to determine state");
    for (char* pszLink : {pszLink1Layer2, pszLink1Layer3, pszLink2Layer2, pszLink2Layer3})
        Fill(pszLink, "Unable to determine link state");
    if (!m_bOpen) return FALSE;

    // States are gathered here and turned into texts only after the last request. If link 1
    // answers and link 2 is refused, the placeholders stay throughout instead of a mix of old and
    // new.
    BYTE nLineState = 0, nActivation = 0, nL2[2] = {}, nL3[2] = {};
    // The line state is byte 0 of the payload and the activation state byte 5; in the link answers
    // layer 2 is byte 2 and layer 3 byte 3.
    if (!AskStates(kLineStatus, TevLineGetStatus(hDevice, sessionId, hAdapter), strError,
                   nLineState, 0, nActivation, 5))
        return FALSE;
    if (!AskStates(kLinkStatus, TevLinkGetStatus(hDevice, sessionId, hAdapter, 1), strError, nL2[0],
                   2, nL3[0], 3))
        return FALSE;
    // Any count other than 2 asks about link 1 alone, and link 2 is then given as not configured.
    if (nLinkCount == 2 &&
        !AskStates(kLinkStatus, TevLinkGetStatus(hDevice, sessionId, hAdapter, 2), strError,
                   nL2[1], 2, nL3[1], 3))
        return FALSE;

    Fill(pszLineStatus, LineStateText(nLineState));
    Fill(pszActivation, L1ActivationStateText(nActivation));
    FillLinkState(pszLink1Layer2, GetL2LinkStateString, nL2[0]);
    FillLinkState(pszLink1Layer3, GetL3LinkStateString, nL3[0]);
    if (nLinkCount == 2) {
        FillLinkState(pszLink2Layer2, GetL2LinkStateString, nL2[1]);
        FillLinkState(pszLink2Layer3, GetL3LinkStateString, nL3[1]);
    } else {
        Fill(pszLink2Layer2, "Link not configured");
        Fill(pszLink2Layer3, "Link not configured");
    }
    return TRUE;
}

BOOL CStatusLibrarySession::GetLineStatistics(CString& strError) {
    if (!m_bOpen) return FALSE;
    Answer answer;
    if (AwaitAnswer(kLineStatistics, TevLineGetStatistics(hDevice, sessionId, hAdapter), strError,
                    answer) != Outcome::Answered)
        return FALSE;
    // Copied before the acknowledgement, while the payload is still valid.
    m_pLineStats->CopyFrom(answer.pPayload);
    Acknowledge();
    return answer.nStatus == 0;
}

BOOL CStatusLibrarySession::GetLinkStatistics(CString& strError, int nLink) {
    if (!m_bOpen) return FALSE;
    Answer answer;
    // Stricter than the other requests: a failed call or a refusal closes the device here, where
    // the others just return FALSE.
    switch (AwaitAnswer(kLinkStatistics,
                        TevLinkGetStatistics(hDevice, sessionId, hAdapter, static_cast<DWORD>(nLink)),
                        strError, answer)) {
    // AwaitAnswer has already closed the device.
    case Outcome::TimedOut: return FALSE;
    case Outcome::CallFailed: {
        CString strIgnored;
        CloseDevice(strIgnored);
        return FALSE;
    }
    case Outcome::Answered: break;
    }
    // The answer for a link without a statistics object is dropped but still acknowledged.
    if (CLinkStats* pStats = GetLinkStats(nLink)) pStats->CopyFrom(answer.pPayload);
    // Needed before CloseDevice too: that waits on the same event, and a signal left from this
    // answer would pass for the reply to the close.
    Acknowledge();
    if (answer.nStatus != 0) {
        CString strIgnored;
        CloseDevice(strIgnored);
        return FALSE;
    }
    return TRUE;
}

BOOL CStatusLibrarySession::ZeroLineStatistics(CString& strError) {
    if (!m_bOpen) return FALSE;
    Answer answer;
    if (AwaitAnswer(kZeroLine, TevLineZeroStatistics(hDevice, sessionId, hAdapter), strError,
                    answer) != Outcome::Answered)
        return FALSE;
    // Clears the held copy as well, so that it need not be fetched again to show zeros.
    m_pLineStats->Zero();
    Acknowledge();
    return answer.nStatus == 0;
}

BOOL CStatusLibrarySession::ZeroLinkStatistics(CString& strError, int nLink) {
    if (!m_bOpen) return FALSE;
    Answer answer;
    if (AwaitAnswer(kZeroLink,
                    TevLinkZeroStatistics(hDevice, sessionId, hAdapter, static_cast<DWORD>(nLink)),
                    strError, answer) != Outcome::Answered)
        return FALSE;
    // For a link number other than 1 or 2 the request still goes out, but there is no local copy
    // to clear.
    if (CLinkStats* pStats = GetLinkStats(nLink)) pStats->Zero();
    Acknowledge();
    return answer.nStatus == 0;
}
