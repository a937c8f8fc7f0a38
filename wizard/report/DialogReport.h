// One page's part of the configuration report, read off the screen: its caption, a rule, and a
// line for each edit field, combo box, titled group box and (checked, or automatic) check box or
// radio button among its child windows.
#pragma once
#include <windows.h>

#include <ostream>

// `level` is the page's depth in the report: the rule under the caption is indented by
// level - 1 tabs. The caller has written the heading in front of the caption.
void WriteDialogReport(HWND page, std::ostream& report, int level);
