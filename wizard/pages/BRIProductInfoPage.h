// The setup dialog's Product Information page of a PCI line: the product name, the versions of
// the installed program and driver files, and the firmware image's version text. It reads them
// once, when its window is made.
#pragma once
#include "HalvexPropertyPage.h"

class CBRIProductInfoPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBRIProductInfoPage)

public:
    CBRIProductInfoPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The firmware row: the version text of the first adapter's firmware image.
    void ShowFirmwareText();

protected:
    // The first adapter's title as the product name; the dialog's buttons for this page.
    void ShowProductName();
    void ShowPageButtons() const;
};
