// Solwen.exe on a fresh PCI U machine: the model's tree and title, and OK writing the changed
// adapter with the model's one firmware image.
#include <gtest/gtest.h>

#include "MessagePump.h"
#include "WizardRun.h"

using namespace wizard_test;

TEST(PciU, OkWritesTheChangedAdapterWithItsFirmwareImage) {
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    auto roots = run.Children(nullptr);
    ASSERT_EQ(1u, roots.size());
    EXPECT_EQ("[0] Corvanta PCI 1 U", run.ItemText(roots[0]));
    EXPECT_EQ((std::vector<std::string>{"Configure", "Diagnostics", "Product Info"}), run.PageTitles());

    HWND page = run.ActivePage();
    ASSERT_TRUE(run.PickComboItem(page, 1008, "German National"));
    SendDlgItemMessageA(page, 1220, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("3012345"));
    // OK asks whether to apply the change first; No leaves the running adapter alone.
    run.Boxes().Answer(IDNO);
    run.Press(IDOK);
    ASSERT_TRUE(run.WaitForExit());
    ASSERT_EQ(1u, run.Boxes().Seen().size());
    const auto& question = run.Boxes().Seen()[0];
    EXPECT_EQ(0u, question.text.find("You have not applied the selected configuration to the device."));
    EXPECT_EQ("Warning", question.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONQUESTION), question.icon);
    EXPECT_EQ("OK", run.Result());
    EXPECT_EQ("4", ReadText(kNetKey, "Line0.SwitchStyle"));
    EXPECT_EQ("3012345", ReadText(kNetKey, "Line0.LTerm0.DN"));
    EXPECT_EQ("4", ReadText(kTevKey, "Line0.SwitchStyle"));
    EXPECT_EQ("Cv-Pci-U.bin", ReadText(kTevKey, "FirmwarePath"));
}
