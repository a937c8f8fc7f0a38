// Message maps: per-class tables that bind window messages and commands to member functions.
// A class declares DECLARE_MESSAGE_MAP() and defines its table between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP; a message not in the table is looked up in the base class's table, and one in
// no table goes to the window's default processing. Each entry holds a small typed thunk, so a
// handler with the wrong signature does not compile.
#pragma once
#include <windows.h>

class CCmdTarget;
class CWnd;

// Calls one handler of a target with the message's parameters and gives its result.
using AFX_PTHUNK = LRESULT (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message; WM_COMMAND for commands and control notifications
    UINT nCode;     // notification code of a command (CN_COMMAND for menus and accelerators)
    UINT nID;       // first and last command or control id
    UINT nLastID;
    AFX_PTHUNK pfn;  // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Notification code of a menu or accelerator command, and of the question whether a command is
// enabled, checked or has which text (the handler gets a CCmdUI*).
#define CN_COMMAND 0
// Code of the command-state query of menu items and tool-bar buttons (the handler gets a CCmdUI*).
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// What OnCmdMsg gets as pExtra for a WM_NOTIFY notification; its nCode is MAKELONG(code,
// WM_NOTIFY).
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg when asked only whether a target has a handler (the handler is not called).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

class CCmdUI;

// Messages that a parent hands back to the control that sent them are looked up at this offset.
#define WM_REFLECT_BASE 0xBC00

namespace afx {
template <class T, auto F>
LRESULT CallVoid(CCmdTarget* p, WPARAM, LPARAM) {
    (static_cast<T*>(p)->*F)();
    return 0;
}
template <class T, auto F>
LRESULT CallUpdate(CCmdTarget* p, WPARAM, LPARAM lParam) {
    (static_cast<T*>(p)->*F)(reinterpret_cast<CCmdUI*>(lParam));
    return 0;
}
template <class T, auto F>
LRESULT CallCommandId(CCmdTarget* p, WPARAM wParam, LPARAM) {
    (static_cast<T*>(p)->*F)(LOWORD(wParam));
    return 0;
}
template <class T, auto F>
LRESULT CallSize(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (static_cast<T*>(p)->*F)(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),
                             static_cast<short>(HIWORD(lParam)));
    return 0;
}
template <class T, auto F>
LRESULT CallMouse(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    (static_cast<T*>(p)->*F)(static_cast<UINT>(wParam), point);
    return 0;
}
template <class T, auto F>
LRESULT CallSetCursor(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    return (static_cast<T*>(p)->*F)(T::FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam),
                                    HIWORD(lParam));
}
template <class T, auto F>
LRESULT CallInitMenuPopup(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (static_cast<T*>(p)->*F)(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}
template <class T, auto F>
LRESULT CallMenuSelect(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (static_cast<T*>(p)->*F)(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
    return 0;
}
template <class T, auto F>
LRESULT CallMdiActivate(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    // Sent to the child being deactivated and to the one being activated.
    HWND hWndSelf = static_cast<T*>(p)->m_hWnd;
    HWND hWndActivate = reinterpret_cast<HWND>(lParam);
    (static_cast<T*>(p)->*F)(hWndActivate == hWndSelf, T::FromHandle(hWndActivate),
                             T::FromHandle(reinterpret_cast<HWND>(wParam)));
    return 0;
}
template <class T, auto F>
LRESULT CallNotifyReflect(CCmdTarget* p, WPARAM, LPARAM lParam) {
    LRESULT result = 0;
    (static_cast<T*>(p)->*F)(reinterpret_cast<NMHDR*>(lParam), &result);
    return result;
}
template <class T, auto F>
LRESULT CallMessage(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    return (static_cast<T*>(p)->*F)(wParam, lParam);
}
template <class T, auto F>
LRESULT CallSysCommand(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (static_cast<T*>(p)->*F)(static_cast<UINT>(wParam), lParam);
    return 0;
}
template <class T, auto F>
LRESULT CallQueryDragIcon(CCmdTarget* p, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>((static_cast<T*>(p)->*F)());
}
template <class T, auto F>
LRESULT CallNotify(CCmdTarget* p, WPARAM, LPARAM lParam) {
    auto* notify = reinterpret_cast<AFX_NOTIFY*>(lParam);
    (static_cast<T*>(p)->*F)(notify->pNMHDR, notify->pResult);
    return 0;
}
template <class T, auto F>
LRESULT CallNotifyRange(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    auto* notify = reinterpret_cast<AFX_NOTIFY*>(lParam);
    (static_cast<T*>(p)->*F)(static_cast<UINT>(wParam), notify->pNMHDR, notify->pResult);
    return 0;
}
template <class T, auto F>
LRESULT CallTimer(CCmdTarget* p, WPARAM wParam, LPARAM) {
    (static_cast<T*>(p)->*F)(static_cast<UINT_PTR>(wParam));
    return 0;
}
template <class T, auto F>
LRESULT CallActivate(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (static_cast<T*>(p)->*F)(LOWORD(wParam), T::FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
    return 0;
}
template <class T, auto F, class S>
LRESULT CallOwnerDraw(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (static_cast<T*>(p)->*F)(static_cast<int>(wParam), reinterpret_cast<S>(lParam));
    return TRUE;
}
template <class T, auto F>
LRESULT CallCompareItem(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    return (static_cast<T*>(p)->*F)(static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
}
template <class T, auto F>
LRESULT CallCreate(CCmdTarget* p, WPARAM, LPARAM lParam) {
    return (static_cast<T*>(p)->*F)(reinterpret_cast<LPCREATESTRUCTA>(lParam));
}
}  // namespace afx

// clang-format off
#define DECLARE_MESSAGE_MAP()                                                                     \
protected:                                                                                        \
    static const AFX_MSGMAP* GetThisMessageMap();                                                 \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                    \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }             \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                             \
        using ThisClass [[maybe_unused]] = theClass;                                              \
        using TheBaseClass = baseClass;                                                           \
        static constexpr AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                         \
            {0, 0, 0, 0, nullptr}};                                                               \
        static constexpr AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries};     \
        return &messageMap;                                                                       \
    }
// clang-format on

// Commands and control notifications; handlers take no arguments.
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (id), (id), &afx::CallVoid<ThisClass, &ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), &afx::CallVoid<ThisClass, &ThisClass::memberFxn>},
#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, (code), (id), (id), &afx::CallVoid<ThisClass, &ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)

// WM_NOTIFY from control id: void handler(NMHDR* pNMHDR, LRESULT* pResult); *pResult (0 unless
// the handler sets it) is the notification's result. The range form's handler also gets the id.
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                     \
    {WM_NOTIFY, static_cast<WORD>(wNotifyCode), (id), (id),                                       \
     &afx::CallNotify<ThisClass, &ThisClass::memberFxn>},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                       \
    {WM_NOTIFY, static_cast<WORD>(wNotifyCode), (id), (idLast),                                   \
     &afx::CallNotifyRange<ThisClass, &ThisClass::memberFxn>},

// Asks whether command id is enabled, checked or has which text: void handler(CCmdUI*).
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                           \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), (id), (id), \
     &afx::CallUpdate<ThisClass, &ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                 \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), (id), (idLast), \
     &afx::CallUpdate<ThisClass, &ThisClass::memberFxn>},
// A range of commands whose handler takes the command's id: void handler(UINT nID).
#define ON_COMMAND_RANGE_ID(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), &afx::CallCommandId<ThisClass, &ThisClass::memberFxn>},

// A notification a control sent to its parent, handled by the control's own object:
// void handler(NMHDR*, LRESULT*). The parent offers WM_NOTIFY to its child first.
#define ON_NOTIFY_REFLECT(code, memberFxn)                             \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, \
     &afx::CallNotifyReflect<ThisClass, &ThisClass::memberFxn>},

// Any message: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    {(message), 0, 0, 0, &afx::CallMessage<ThisClass, &ThisClass::memberFxn>},

// Window messages with the handler names and signatures of CWnd.
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &afx::CallCreate<ThisClass, &ThisClass::OnCreate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &afx::CallVoid<ThisClass, &ThisClass::OnDestroy>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &afx::CallVoid<ThisClass, &ThisClass::OnPaint>},
#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, 0, 0, 0, &afx::CallSysCommand<ThisClass, &ThisClass::OnSysCommand>},
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, 0, &afx::CallQueryDragIcon<ThisClass, &ThisClass::OnQueryDragIcon>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &afx::CallVoid<ThisClass, &ThisClass::OnClose>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &afx::CallTimer<ThisClass, &ThisClass::OnTimer>},
#define ON_WM_ACTIVATE() \
    {WM_ACTIVATE, 0, 0, 0, &afx::CallActivate<ThisClass, &ThisClass::OnActivate>},
#define ON_WM_DRAWITEM()                                                                          \
    {WM_DRAWITEM, 0, 0, 0,                                                                        \
     &afx::CallOwnerDraw<ThisClass, &ThisClass::OnDrawItem, LPDRAWITEMSTRUCT>},
#define ON_WM_MEASUREITEM()                                                                       \
    {WM_MEASUREITEM, 0, 0, 0,                                                                     \
     &afx::CallOwnerDraw<ThisClass, &ThisClass::OnMeasureItem, LPMEASUREITEMSTRUCT>},
#define ON_WM_DELETEITEM()                                                                        \
    {WM_DELETEITEM, 0, 0, 0,                                                                      \
     &afx::CallOwnerDraw<ThisClass, &ThisClass::OnDeleteItem, LPDELETEITEMSTRUCT>},
#define ON_WM_COMPAREITEM() \
    {WM_COMPAREITEM, 0, 0, 0, &afx::CallCompareItem<ThisClass, &ThisClass::OnCompareItem>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &afx::CallSize<ThisClass, &ThisClass::OnSize>},
#define ON_WM_INITMENUPOPUP() \
    {WM_INITMENUPOPUP, 0, 0, 0, &afx::CallInitMenuPopup<ThisClass, &ThisClass::OnInitMenuPopup>},
#define ON_WM_MENUSELECT() \
    {WM_MENUSELECT, 0, 0, 0, &afx::CallMenuSelect<ThisClass, &ThisClass::OnMenuSelect>},
#define ON_WM_MDIACTIVATE() \
    {WM_MDIACTIVATE, 0, 0, 0, &afx::CallMdiActivate<ThisClass, &ThisClass::OnMDIActivate>},
#define ON_WM_SETCURSOR() \
    {WM_SETCURSOR, 0, 0, 0, &afx::CallSetCursor<ThisClass, &ThisClass::OnSetCursor>},
#define ON_WM_LBUTTONDOWN() \
    {WM_LBUTTONDOWN, 0, 0, 0, &afx::CallMouse<ThisClass, &ThisClass::OnLButtonDown>},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, &afx::CallMouse<ThisClass, &ThisClass::OnLButtonUp>},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, &afx::CallMouse<ThisClass, &ThisClass::OnMouseMove>},
#define ON_WM_RBUTTONDOWN() \
    {WM_RBUTTONDOWN, 0, 0, 0, &afx::CallMouse<ThisClass, &ThisClass::OnRButtonDown>},
