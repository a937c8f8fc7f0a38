// The setup dialog in the test's own process, over the machine's adapter (the PCI S/T one unless
// a test names another) and the simulated driver: the adapter made and loaded as start-up makes
// it, the dialog's window created, its boxes answered by the responder.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "HalvexBriCfgApp.h"
#include "HalvexBriCfgDlg.h"
#include "MessageBoxResponder.h"
#include "SimDriver.h"

namespace wizard_test {

class SetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The adapter that the machine has, and the mode the wizard runs in.
    virtual const char* BoardName() const { return "CORVANTA - PCI 1 ST"; }
    virtual int InstallMode() const { return 0; }

    // Presses a button of the dialog as its click would.
    void Press(int id);
    std::string Text(int id) const;
    bool IsShown(int id) const;
    // The picture that control 1179 shows has the pixels of this bitmap resource.
    bool ShowsPicture(UINT bitmapId) const;
    // The requests of the apply sequence that reached the driver since its log was reset.
    bool ApplySent();

    SimDriver sim;
    support::MessageBoxResponder boxes;
    CHalvexBriCfgDlg* dialog = nullptr;
    DWORD programTimeout = 0;
};

}  // namespace wizard_test
