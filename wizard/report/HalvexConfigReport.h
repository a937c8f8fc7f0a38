// The configuration report that Ctrl+D writes: the save dialog, the header, then every adapter
// with its device page and its lines' pages, selected in the setup dialog's tree and read off
// the screen as the user sees them.
#pragma once
#include "ConfigReport.h"

class CHalvexConfigReport : public CConfigReport {
public:
    void WriteConfigReport(CWnd* owner) override;
    void WriteDialogReport(CPropertyPage* page, std::ostream& report, int indent) override;

    // The one the program uses.
    static CHalvexConfigReport& Instance();
};
