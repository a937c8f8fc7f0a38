// The setup dialog in the test's own process, over the machine's PCI adapter and the simulated
// driver: the adapter made and loaded as start-up makes it, the dialog's window created, its
// boxes answered by the responder.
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
