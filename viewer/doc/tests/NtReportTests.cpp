// The diagnostics report on Windows NT: the line values from the driver service's "Parameters"
// key of the card's VANumber, both terminals, and the states of both links.
#include "DocFixture.h"
#include "RegistrySandbox.h"

// Builds the report directly, without the save dialog, from a card stored the Windows NT way.
TEST_F(DeviceDocument, NtReportReadsTheServiceParametersOfTheCard) {
    support::RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.IsActive());
    support::WriteString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1",
                         "VANumber", "2");
    // The 2 at the end of the service name is the VANumber written above.
    const char kParameters[] = "System\\CurrentControlSet\\Services\\HalvexCBri2\\Parameters";
    support::WriteString(HKEY_LOCAL_MACHINE, kParameters, "Line0.SwitchStyle", "2");
    support::WriteString(HKEY_LOCAL_MACHINE, kParameters, "Line0.LogicalTerminals", "2");
    // A stored but empty SPID is reported as an empty text, unlike a value that was never stored,
    // which reads "Not Configured" as terminal management does here.
    support::WriteString(HKEY_LOCAL_MACHINE, kParameters, "Line0.LTerm0.SPID", "");
    // Ten digits are grouped three, three and four whatever the country: "4930123456" becomes "493
    // - 012 - 3456".
    support::WriteString(HKEY_LOCAL_MACHINE, kParameters, "Line0.LTerm0.DN", "4930123456");
    support::WriteString(HKEY_LOCAL_MACHINE, kParameters, "Line0.LTerm1.SPID", "");
    support::WriteString(HKEY_LOCAL_MACHINE, kParameters, "Line0.LTerm1.DN", "4930123457");
    // Link 2 is set up in the simulated driver before the document opens, to match the two
    // terminals in the registry.
    ASSERT_EQ(0u, driver.SetLink(2, ZAV_SIM_FOLLOW, ZAV_SIM_FOLLOW, 1));
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    const char kExpected[] =
        "Registry Information\n"
        "Line 1 SPID: \n"
        "Line 1 Phone: 493 - 012 - 3456\n"
        "Switch Type: Euro ISDN (ETSI)\n"
        "Terminal Management: Not Configured\n"
        "Number of Logical Terminals: 2\n"
        "Line 2 SPID: \n"
        "Line 2 Phone: 493 - 012 - 3457\n"
        "\n"
        "Card Information\n"
        "Line Status: Layer 3 active for all configured links\n"
        "Receiving Signal: Activated\n"
        "Layer 2 Link 1 State: Multiple frame established\n"
        "Layer 3 Link 1 State: Layer 3 active\n"
        "Layer 2 Link 2 State: Multiple frame established\n"
        "Layer 3 Link 2 State: Layer 3 active";
    EXPECT_STREQ(pDoc->BuildDiagnosticsReport(), kExpected);
}
