#include "StatusLibrarySession.h"

#include "AfxGlobals.h"
#include "StateTexts.h"
#include "resource.h"

#include <cstring>

namespace {

// Register results that mean the driver cannot be reached at all.
bool IsDriverUnreachable(DWORD nResult) {
    return nResult == ERROR_INVALID_HANDLE || nResult == ERROR_NOT_SUPPORTED;
}

CString LoadText(UINT nId) {
    CString strText;
    AfxLoadString(nId, strText);
    return strText;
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
    return NarrowAdapterName(m_adapterNames[nIndex]);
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
    const int nHeld = HeldAdapterCount(nCount);
    m_nAdapterCount = static_cast<DWORD>(nHeld);
    std::memset(m_adapterNames, 0, sizeof m_adapterNames);
    for (int i = 0; i < nHeld; ++i) {
        // A name that fills its slot is cut to 19 characters so that it stays terminated.
        std::memcpy(m_adapterNames[i], names[i], (kTevAdapterNameChars - 1) * sizeof(WCHAR));
    }

    m_nChosenAdapter = 0;
    if (nHeld >= 2) {
        CString strNames[kTevAdapterSlots];
        for (int i = 0; i < nHeld; ++i) strNames[i] = NarrowAdapterName(m_adapterNames[i]);
        const int nChoice = ChooseAdapter(strNames, nHeld);
        if (nChoice < 0 || nChoice >= nHeld) {
            m_nChosenAdapter = -1;
            Unregister(nullptr, nullptr);
            return FALSE;
        }
        m_nChosenAdapter = nChoice;
    }

    const CString strName = NarrowAdapterName(m_adapterNames[m_nChosenAdapter]);
    m_strAdapterNumber = AdapterNumber(strName);
    SetSessionPathName(strName);

    FreeExchange();
    m_pExchange = new TevExchange{};
    m_pExchange->hTraceLog = GetTraceLogHandle();
    m_pExchange->appEvent = CreateEventA(nullptr, TRUE, FALSE, "FerrinAppEvent");
    m_pExchange->driverEvent = CreateEventA(nullptr, TRUE, FALSE, "FerrinDriverEvent");
    m_pExchange->bActive = 1;
    m_pTevSession->pExchange = m_pExchange;

    // The first slot's name is opened whatever was chosen, as the configuration wizard does.
    DWORD nStatus = 0;
    DWORD nAdapter = 0;
    if (TevOpen(hDevice, sessionId, m_adapterNames[0], &nAdapter, &nStatus, m_pTevSession) != 0 ||
        nStatus != 0) {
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

bool CStatusLibrarySession::WaitForAnswer() {
    return WaitForSingleObject(m_pExchange->appEvent, kAnswerTimeoutMs) == WAIT_OBJECT_0;
}

void CStatusLibrarySession::ShowTimeout(const StatusRequest& request) {
    if (request.nTimeoutStringId != 0) {
        AfxMessageBox(request.nTimeoutStringId);
    } else {
        AfxMessageBox(request.pszTimeoutText);
    }
}

void CStatusLibrarySession::EndSession() {
    CString strIgnored;
    CloseDevice(strIgnored);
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
    StatusAnswer answer;
    if (AwaitAnswer(*this, kTraceEnableRequest,
                    TevLineTraceControlEnable(hDevice, sessionId, hAdapter, TraceMask), strError,
                    answer) != AnswerOutcome::Answered)
        return FALSE;
    Acknowledge();
    return AnswerSucceeded(answer);
}

BOOL CStatusLibrarySession::TraceDisable(CString& strError) {
    if (!m_bOpen) return FALSE;
    StatusAnswer answer;
    if (AwaitAnswer(*this, kTraceDisableRequest, TevLineTraceControlDisable(hDevice, sessionId, hAdapter),
                    strError, answer) != AnswerOutcome::Answered)
        return FALSE;
    Acknowledge();
    return AnswerSucceeded(answer);
}

BOOL CStatusLibrarySession::AskStates(const StatusRequest& request, DWORD nCallResult, CString& strError,
                                      BYTE& nFirst, size_t nFirstAt, BYTE& nSecond, size_t nSecondAt) {
    StatusAnswer answer;
    if (AwaitAnswer(*this, request, nCallResult, strError, answer) != AnswerOutcome::Answered) return FALSE;
    if (answer.pPayload != nullptr) {
        nFirst = answer.pPayload[nFirstAt];
        nSecond = answer.pPayload[nSecondAt];
    }
    Acknowledge();
    return AnswerSucceeded(answer);
}

BOOL CStatusLibrarySession::GetLineStatus(CString& strError, int nLinkCount, char* pszLineStatus,
                                          char* pszActivation, char* pszLink1Layer2,
                                          char* pszLink1Layer3, char* pszLink2Layer2,
                                          char* pszLink2Layer3) {
    Fill(pszLineStatus, "Unable to determine status");
    Fill(pszActivation, "Unable to determine state");
    for (char* pszLink : {pszLink1Layer2, pszLink1Layer3, pszLink2Layer2, pszLink2Layer3})
        Fill(pszLink, "Unable to determine link state");
    if (!m_bOpen) return FALSE;

    BYTE nLineState = 0, nActivation = 0, nL2[2] = {}, nL3[2] = {};
    if (!AskStates(kLineStatusRequest, TevLineGetStatus(hDevice, sessionId, hAdapter), strError, nLineState,
                   kLineStateAt, nActivation, kActivationStateAt))
        return FALSE;
    if (!AskStates(kLinkStatusRequest, TevLinkGetStatus(hDevice, sessionId, hAdapter, 1), strError, nL2[0],
                   kLayer2StateAt, nL3[0], kLayer3StateAt))
        return FALSE;
    if (nLinkCount == 2 && !AskStates(kLinkStatusRequest, TevLinkGetStatus(hDevice, sessionId, hAdapter, 2),
                                      strError, nL2[1], kLayer2StateAt, nL3[1], kLayer3StateAt))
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
    StatusAnswer answer;
    if (AwaitAnswer(*this, kLineStatisticsRequest, TevLineGetStatistics(hDevice, sessionId, hAdapter),
                    strError, answer) != AnswerOutcome::Answered)
        return FALSE;
    if (answer.pPayload != nullptr) m_pLineStats->CopyFrom(answer.pPayload);
    Acknowledge();
    return AnswerSucceeded(answer);
}

BOOL CStatusLibrarySession::GetLinkStatistics(CString& strError, int nLink) {
    if (!m_bOpen) return FALSE;
    StatusAnswer answer;
    switch (AwaitAnswer(*this, kLinkStatisticsRequest,
                        TevLinkGetStatistics(hDevice, sessionId, hAdapter, static_cast<DWORD>(nLink)),
                        strError, answer)) {
        case AnswerOutcome::TimedOut:
            return FALSE;
        case AnswerOutcome::CallFailed: {
            CString strIgnored;
            CloseDevice(strIgnored);
            return FALSE;
        }
        case AnswerOutcome::Answered:
            break;
    }
    CLinkStats* pStats = GetLinkStats(nLink);
    if (pStats != nullptr && answer.pPayload != nullptr) pStats->CopyFrom(answer.pPayload);
    Acknowledge();
    if (!AnswerSucceeded(answer)) {
        CString strIgnored;
        CloseDevice(strIgnored);
        return FALSE;
    }
    return TRUE;
}

BOOL CStatusLibrarySession::ZeroLineStatistics(CString& strError) {
    if (!m_bOpen) return FALSE;
    StatusAnswer answer;
    if (AwaitAnswer(*this, kZeroLineRequest, TevLineZeroStatistics(hDevice, sessionId, hAdapter), strError,
                    answer) != AnswerOutcome::Answered)
        return FALSE;
    m_pLineStats->Zero();
    Acknowledge();
    return AnswerSucceeded(answer);
}

BOOL CStatusLibrarySession::ZeroLinkStatistics(CString& strError, int nLink) {
    if (!m_bOpen) return FALSE;
    StatusAnswer answer;
    if (AwaitAnswer(*this, kZeroLinkRequest,
                    TevLinkZeroStatistics(hDevice, sessionId, hAdapter, static_cast<DWORD>(nLink)), strError,
                    answer) != AnswerOutcome::Answered)
        return FALSE;
    if (CLinkStats* pStats = GetLinkStats(nLink)) pStats->Zero();
    Acknowledge();
    return AnswerSucceeded(answer);
}
