// The configuration report that Ctrl+D writes from the setup dialog and the install wizard, and
// each page's part of it. The dialog calls it through the object the program sets in the
// application's m_pReport; without one, Ctrl+D does nothing.
#pragma once
#include <ostream>

class CPropertyPage;
class CWnd;

class CConfigReport {
public:
    virtual ~CConfigReport() = default;
    // Asks for the file and writes the whole report; `owner` owns its dialogs.
    virtual void WriteConfigReport(CWnd* owner) = 0;
    // One page's title and fields.
    virtual void WriteDialogReport(CPropertyPage* page, std::ostream& report, int indent) = 0;
};
