/*
 * Finds the handler of a command or message by walking the message maps from the object's own
 * class towards its bases, so a derived class's entry wins over a base's. OnCmdMsg runs the
 * handler or reports it, FindMessageEntry only returns its entry, and the wait-cursor calls go to
 * the application object.
 */
#include "CCmdTarget.h"

#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The entry with a null handler ends the table, and the null base link ends the walk through
    // the maps.
    static constexpr AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static constexpr AFX_MSGMAP messageMap = {nullptr, entries};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // WM_NOTIFY codes arrive as MAKELONG(code, WM_NOTIFY); everything else is a WM_COMMAND code.
    UINT nMessage = WM_COMMAND;
    UINT nEntryCode = static_cast<UINT>(nCode);
    // The update code is ruled out first, so that its high word is not taken for a message number.
    if (nEntryCode != static_cast<UINT>(CN_UPDATE_COMMAND_UI) && HIWORD(nEntryCode) != 0) {
        nMessage = HIWORD(nEntryCode);
        nEntryCode = LOWORD(nEntryCode);
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage != nMessage || e->nCode != nEntryCode || nID < e->nID || e->nLastID < nID)
                continue;
            // A lookup returns before the call, so asking whether a handler exists never runs the
            // command.
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = e;
                return TRUE;
            }
            WPARAM wParam = nMessage == WM_NOTIFY ? nID : MAKEWPARAM(nID, nCode);
            e->pfn(this, wParam, reinterpret_cast<LPARAM>(pExtra));
            return TRUE;
        }
    }
    return FALSE;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
            if (e->nMessage == nMessage && e->nCode == nCode && nMessage != WM_COMMAND) return e;
    }
    return nullptr;
}

void CCmdTarget::BeginWaitCursor() {
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor() {
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor() {
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(0);
}
