// The root of everything that has a message map: windows, documents, templates and the
// application. OnCmdMsg finds the handler of a command in the class's table or its bases' tables
// and calls it; classes that pass commands on (views, frames, documents) extend it.
#pragma once
#include "CObject.h"
#include "MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Runs the handler of command nID with notification code nCode; FALSE when there is none.
    // nCode is a WM_COMMAND code (CN_COMMAND, a control's notification, CN_UPDATE_COMMAND_UI) or
    // MAKELONG(code, WM_NOTIFY). pExtra reaches the handler's thunk as its LPARAM (the control's
    // window for WM_COMMAND notifications, an AFX_NOTIFY for WM_NOTIFY). With pHandlerInfo the
    // handler is only looked up: TRUE and the handler in *pHandlerInfo when there is one.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);

    // The application's hourglass: on for a long operation, off again, shown again after a box.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The handler entry of a window message (not WM_COMMAND) in this class's tables, or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode = 0) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
