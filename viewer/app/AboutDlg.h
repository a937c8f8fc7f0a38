// The About box: the program's picture, name and one line of text.
#pragma once
#include "CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
