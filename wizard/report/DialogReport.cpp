/*
 * Turns the child windows of a page into report lines. It walks them in their window order, reads
 * class, style, text and check state of each, and lets DescribeControl decide on a line, handing
 * it the text of the window before.
 */
#include "DialogReport.h"

#include <string>
#include <vector>

#include "ReportFormat.h"

namespace {

constexpr int kPageRule = 35;

std::string WindowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    if (length <= 0) return std::string();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    // The count really copied is used, since the length asked for beforehand may be larger than
    // the text.
    int got = GetWindowTextA(window, text.data(), length + 1);
    return std::string(text.data(), got > 0 ? static_cast<size_t>(got) : 0);
}

ControlSeen ReadControl(HWND window) {
    ControlSeen control;
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    control.className = name;
    control.style = static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE));
    control.text = WindowText(window);
    // BM_GETCHECK is a button message, so windows of other classes keep checked at false.
    if (control.className == "Button")
        control.checked = SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return control;
}

}  // namespace

void WriteDialogReport(HWND page, std::ostream& report, int level) {
    report << WindowText(page);
    EndLine(report);
    report << Tabs(level - 1) << Dashes(kPageRule);
    EndLine(report);
    std::string previousText;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const ControlSeen control = ReadControl(child);
        std::string label, value;
        if (DescribeControl(control, previousText, label, value)) WriteReportLine(report, label, value);
        // Kept even when the child gave no line: a static text is not reported itself but becomes
        // the label of the edit field after it.
        previousText = control.text;
    }
    EndLine(report);
}
