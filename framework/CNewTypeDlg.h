// The New command's choice among several document templates: a list of their new-file names
// ("Name" of each template's document string) with OK and Cancel, made from a template in memory
// as the class library has no resources of its own.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

class CDocTemplate;
class CWnd;

class CNewTypeDlg {
public:
    CNewTypeDlg(const std::vector<CDocTemplate*>& templates, CWnd* pParent);

    // IDOK with the chosen template in m_pSelectedTemplate, or IDCANCEL.
    INT_PTR DoModal();
    CDocTemplate* m_pSelectedTemplate = nullptr;

    static const int kListId = 0xE202;  // the list of document types

private:
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    std::vector<CDocTemplate*> m_templates;
    CWnd* m_pParent;
};
