// Message maps: per-class tables that bind window messages and commands to member functions.
// A class declares DECLARE_MESSAGE_MAP() and defines its table between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP; a message not in the table is looked up in the base class's table, and one in
// no table goes to the window's default processing. Each entry holds a small typed thunk, so a
// handler with the wrong signature does not compile.
#pragma once
#include <windows.h>

class CCmdTarget;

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

// Notification code of a menu or accelerator command.
#define CN_COMMAND 0

namespace afx {
template <class T, auto F>
LRESULT CallVoid(CCmdTarget* p, WPARAM, LPARAM) {
    (static_cast<T*>(p)->*F)();
    return 0;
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
