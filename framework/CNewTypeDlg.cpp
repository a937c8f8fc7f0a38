/*
 * Lets the user pick one document template in a modal dialog whose layout is assembled in memory.
 * DoModal writes the header and three controls into a word buffer, then hands it to the system
 * with its own object pointer as the init parameter. DialogProc stores that pointer in the
 * dialog's user data, fills the list from m_templates and, on OK or a double-click, records the
 * choice in m_pSelectedTemplate before ending the dialog.
 */
#include "CNewTypeDlg.h"

#include "AfxGlobals.h"
#include "CDocTemplate.h"
#include "CWnd.h"

namespace {
// Builds a dialog template word by word: header, then items, each item DWORD-aligned.
class TemplateWriter {
public:
    void Word(WORD w) { m_words.push_back(w); }
    void Dword(DWORD d) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(const char* psz) {
        // Widens through unsigned char, so a byte such as 0xE9 becomes 0x00E9 and not the
        // sign-extended 0xFFE9.
        for (; *psz; ++psz) Word(static_cast<WORD>(static_cast<unsigned char>(*psz)));
        Word(0);
    }
    void Align() {
        // An odd word count means the next item would start off a DWORD boundary. Here the header
        // takes 30 words and the list box 13, so one word of padding puts the OK button at word
        // 44.
        if (m_words.size() % 2) Word(0);
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const char* text) {
        Align();
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        for (short v : {x, y, cx, cy}) Word(static_cast<WORD>(v));
        Word(id);
        // 0xFFFF announces that the class follows as an atom, not as a string.
        Word(0xFFFF);
        Word(classAtom);
        Text(text);
        Word(0);  // no creation data
    }
    // The pointer is valid only while the writer lives and nothing more is appended, as growth may
    // move the buffer.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};
const WORD kButtonAtom = 0x0080;
const WORD kListBoxAtom = 0x0083;
}  // namespace

CNewTypeDlg::CNewTypeDlg(const std::vector<CDocTemplate*>& templates, CWnd* pParent)
    : m_templates(templates), m_pParent(pParent) {}

INT_PTR CNewTypeDlg::DoModal() {
    TemplateWriter t;
    t.Dword(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    t.Dword(0);
    // Must equal the number of Item calls below.
    t.Word(3);  // items
    for (short v : {0, 0, 186, 70}) t.Word(static_cast<WORD>(v));
    t.Word(0);  // no menu
    t.Word(0);  // the dialog class
    t.Text("New");
    // Point size and face name are expected here because the style has DS_SETFONT.
    t.Word(8);
    t.Text("MS Sans Serif");
    t.Item(LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 115, 56, kListId, kListBoxAtom, "");
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 129, 7, 50, 14, IDOK, kButtonAtom, "OK");
    t.Item(BS_PUSHBUTTON | WS_TABSTOP, 129, 24, 50, 14, IDCANCEL, kButtonAtom, "Cancel");
    HWND hOwner = m_pParent ? m_pParent->m_hWnd : nullptr;
    if (!hOwner)
        if (CWnd* pMain = AfxGetMainWnd()) hOwner = pMain->m_hWnd;
    return DialogBoxIndirectParamA(AfxGetInstanceHandle(), t.Get(), hOwner, &CNewTypeDlg::DialogProc,
                                   reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CNewTypeDlg::DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer, since messages such as WM_SETFONT arrive
    // earlier.
    auto* pThis = reinterpret_cast<CNewTypeDlg*>(GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            RECT rectBefore;
            GetWindowRect(hDlg, &rectBefore);
            pThis = reinterpret_cast<CNewTypeDlg*>(lParam);
            SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
            HWND hList = GetDlgItem(hDlg, kListId);
            for (size_t i = 0; i < pThis->m_templates.size(); ++i) {
                CString name;
                pThis->m_templates[i]->GetDocString(name, CDocTemplate::fileNewName);
                auto item = SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(name)));
                // The row carries its index in m_templates, so the lookup on OK does not depend on
                // row order.
                SendMessageA(hList, LB_SETITEMDATA, static_cast<WPARAM>(item), static_cast<LPARAM>(i));
            }
            SendMessageA(hList, LB_SETCURSEL, 0, 0);
            CWnd::PlaceDialogAfterInit(hDlg, rectBefore);
            return TRUE;
        }
        case WM_COMMAND: {
            UINT nID = LOWORD(wParam);
            bool chosen = nID == IDOK || (nID == static_cast<UINT>(kListId) && HIWORD(wParam) == LBN_DBLCLK);
            if (chosen) {
                HWND hList = GetDlgItem(hDlg, kListId);
                auto item = SendMessageA(hList, LB_GETCURSEL, 0, 0);
                // With no row selected, as in an empty list, the dialog stays open.
                if (item == LB_ERR) return TRUE;
                auto index = static_cast<size_t>(SendMessageA(hList, LB_GETITEMDATA, static_cast<WPARAM>(item), 0));
                pThis->m_pSelectedTemplate = pThis->m_templates[index];
                EndDialog(hDlg, IDOK);
                return TRUE;
            }
            if (nID == IDCANCEL) {
                EndDialog(hDlg, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}
