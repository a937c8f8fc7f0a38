#include "HalvexConfigReport.h"

#include <cstdint>
#include <fstream>

#include "BriAdapter.h"
#include "CFileDialog.h"
#include "CPropertyPage.h"
#include "DialogReport.h"
#include "HalvexBriCfgApp.h"
#include "HalvexBriCfgDlg.h"
#include "ReportFormat.h"
#include "ReportHeader.h"

namespace {

constexpr int kRuleWidth = 70;
const char kFilter[] = "Text Files (*.txt) | *.txt | All Files (*.*) | *.* ||";

CString WindowText(CWnd* window) {
    char text[256] = {};
    ::GetWindowTextA(window->m_hWnd, text, sizeof text);
    return text;
}

}  // namespace

CHalvexConfigReport& CHalvexConfigReport::Instance() {
    static CHalvexConfigReport report;
    return report;
}

void CHalvexConfigReport::WriteConfigReport(CWnd* owner) {
    auto* dialog = dynamic_cast<CHalvexBriCfgDlg*>(owner);
    if (!dialog || !dialog->m_hWnd) return;
    // A message box or another dialog of the wizard is open: not now.
    if (::GetLastActivePopup(dialog->m_hWnd) != dialog->m_hWnd) return;

    CFileDialog save(FALSE, "txt", "config.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, nullptr);
    if (save.DoModal() != IDOK) return;
    // Text mode: each line feed is written as carriage return and line feed.
    std::ofstream report(static_cast<const char*>(save.GetPathName()), std::ios::out | std::ios::trunc);
    if (!report) return;

    WriteReportHeader(report, WindowText(dialog));
    CTreeCtrl& tree = dialog->m_tree;
    HTREEITEM remembered = tree.m_hWnd ? tree.GetSelectedItem() : nullptr;
    CHalvexBriCfgApp& app = WizardApp();
    bool walked = true;
    for (uint16_t i = 0; i < app.m_adapters.GetSize(); ++i) {
        // The active page refuses to be left: the report ends here.
        if (i >= dialog->m_adapterItems.size() || !tree.SelectItem(dialog->m_adapterItems[i])) {
            walked = false;
            break;
        }
        report << Dashes(kRuleWidth);
        EndLine(report);
        app.m_adapters.GetAt(i)->WriteReport(report);
    }
    if (!remembered) return;
    // The remembered item shows its pages with the first one active. When the walk ended on it,
    // selecting it again changes nothing, so its first page is made active here; a page that
    // refused to be left stays as it is.
    if (tree.GetSelectedItem() != remembered)
        tree.SelectItem(remembered);
    else if (walked && dialog->m_sheet.m_hWnd && dialog->m_sheet.GetActiveIndex() != 0)
        dialog->m_sheet.SetActivePage(0);
}

void CHalvexConfigReport::WriteDialogReport(CPropertyPage* page, std::ostream& report, int indent) {
    if (page && page->m_hWnd) ::WriteDialogReport(page->m_hWnd, report, indent);
}
