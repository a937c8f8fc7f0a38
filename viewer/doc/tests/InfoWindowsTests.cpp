// The device document's other windows against the running driver: the Card Status window's
// pages, the stored configuration read as the wizard writes it, and the diagnostics report.
#include "AdapterConfiguration.h"
#include "TevWire.h"
#include "DocFixture.h"
#include "RegistrySandbox.h"
#include "SaveDialogDriver.h"
#include "StatusFrame.h"
#include "StatusSheet.h"
#include "resource.h"

#include <fstream>
#include <sstream>

namespace {
// Key of the Windows 95 network class under which the diagnostics test stores its one adapter, so
// that the document finds it when it opens.
const char kNetKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";

// Line 0 of a PCI S/T adapter as the wizard stores it.
void WriteLine(const char* pszKey, const char* pszSwitch, const char* pszTerminals) {
    // The switch style is stored as the text of a number: "5" is read back as "National ISDN-1
    // (NI-1)".
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.SwitchStyle", pszSwitch);
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LogicalTerminals", pszTerminals);
    // Both terminals are written whatever pszTerminals says. With "1" the second terminal's values
    // lie in the registry all the same, so a test can tell that the reader goes by the count and
    // not by which values exist.
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm0.SPID", "55512345670101");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm0.DN", "5551234567");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm1.SPID", "55512345680101");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm1.DN", "5551234568");
}

// Reads the text from the control's window and not from the page's member, so comparing the two
// shows that the data exchange reached the screen. The buffer takes 127 characters and starts
// empty, so a missing control yields an empty string.
std::string PageText(CWnd* pPage, int nId) {
    char text[128] = "";
    ::GetDlgItemTextA(pPage->m_hWnd, nId, text, sizeof text);
    return text;
}
}  // namespace

// Checks the two display conversions by table. Each case is streamed into its expectation, so a
// failure names the stored number or the switch code.
TEST(AdapterConfigurationText, DirectoryNumbersAndSwitchNames) {
    struct DnCase {
        const char* stored;
        const char* shown;
    };
    // The groups are cut from both ends. Of "15551234567" the left gives "155" and the right gives
    // "123" and "4567", so the fourth digit does not appear. Up to seven digits there are two
    // groups, the first three and the last four characters: "123" is short enough that both cuts
    // yield the same digits, and an empty number leaves just the separator.
    static const DnCase kNumbers[] = {
        {"5551234567", "555 - 123 - 4567"}, {"1234567", "123 - 4567"}, {"15551234567", "155 - 123 - 4567"},
        {"123", "123 - 123"},               {"", " - "},
    };
    for (const auto& c : kNumbers) EXPECT_STREQ(DirectoryNumberDisplay(c.stored), c.shown) << c.stored;
    struct SwitchCase {
        int code;
        const char* name;
    };
    // Codes 0 and 6 have no name of their own and share "Other", so a caller gets a printable text
    // for them as well.
    static const SwitchCase kSwitches[] = {{5, "National ISDN-1 (NI-1)"}, {2, "Euro ISDN (ETSI)"},
                                           {8, "Northern Telecom (Nortel) DMS 100 Custom"}, {0, "Other"}, {6, "Other"}};
    for (const auto& c : kSwitches) EXPECT_STREQ(SwitchTypeName(c.code), c.name) << c.code;
}

// Sets up four adapters of which the first two must be passed over, the third taken and the fourth
// not reached, then repeats the read by way of the Windows NT keys. Each adapter that should not
// be taken differs in values from the expected one, so a wrong choice shows in the results.
TEST(AdapterConfigurationRead, Windows95KeysAndTheNtParametersKey) {
    support::RegistrySandbox sandbox;
    // The writes below go to HKEY_LOCAL_MACHINE, so the test ends here unless the sandbox is
    // active.
    ASSERT_TRUE(sandbox.IsActive());
    const char kOther[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
    const char kMixedCase[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0001";
    const char kFirst[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0002";
    const char kSecond[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0003";
    support::WriteString(HKEY_LOCAL_MACHINE, kOther, "BoardName", "Another maker's card");
    // The board name differs from the expected one in letter case only. Its switch "7" and two
    // terminals would turn up in the results if the comparison ignored case.
    support::WriteString(HKEY_LOCAL_MACHINE, kMixedCase, "BoardName", "Corvanta - PCI 1 ST");
    WriteLine(kMixedCase, "7", "2");
    support::WriteString(HKEY_LOCAL_MACHINE, kFirst, "BoardName", "CORVANTA - PCI 1 ST");
    WriteLine(kFirst, "5", "1");
    // This name would match too, but the scan must stop at the first match. Had it gone on, the
    // switch would read "Euro ISDN (ETSI)" and the terminal count 2.
    support::WriteString(HKEY_LOCAL_MACHINE, kSecond, "BoardName", "CORVANTA - PCI 1 U");
    WriteLine(kSecond, "2", "2");
    AdapterConfiguration config;
    ASSERT_TRUE(ReadConfiguration95(config));
    EXPECT_STREQ(config.strBoardName, "CORVANTA - PCI 1 ST");
    EXPECT_STREQ(config.strSwitchName, "National ISDN-1 (NI-1)");
    EXPECT_EQ(config.nLogicalTerminals, 1);
    EXPECT_STREQ(config.strSpid1, "55512345670101");
    // Ten digits split three, three and four.
    EXPECT_STREQ(config.strDirectoryNumber1, "555 - 123 - 4567");
    // One terminal: the second's values are not read.
    EXPECT_STREQ(config.strSpid2, "Not Configured");
    EXPECT_STREQ(config.strDirectoryNumber2, "Not Configured");

    // Windows NT: the service named by the card's VANumber.
    support::WriteString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1",
                         "VANumber", "3");
    WriteLine("System\\CurrentControlSet\\Services\\HalvexCBri3\\Parameters", "4", "2");
    // A fresh object, so that nothing from the Windows 95 read can satisfy the checks that follow.
    AdapterConfiguration nt;
    // The "1" picks the subkey of NetworkCards. Its VANumber 3 is appended to the service name,
    // which leads to HalvexCBri3 and its Parameters key.
    ASSERT_TRUE(ReadConfigurationNT("1", nt));
    EXPECT_STREQ(nt.strSwitchName, "German National");
    // With two terminals stored, the second one's number is read and formatted as well.
    EXPECT_STREQ(nt.strDirectoryNumber2, "555 - 123 - 4568");
    EXPECT_STREQ(nt.strBoardName, "");
    // Card 2 has no NetworkCards entry, so no number is appended to the service name. The failed
    // read must leave the initial texts in place.
    AdapterConfiguration none;
    EXPECT_FALSE(ReadConfigurationNT("2", none));  // "HalvexCBri" has no parameters key
    EXPECT_STREQ(none.strSwitchName, "Not Configured");
}

// Takes the window through its three states: shown by the first command, hidden by WM_CLOSE, shown
// again by the next command, and destroyed by a command given while it is visible.
TEST_F(DeviceDocument, CardStatusShowsTheStatesOnceOnThreePages) {
    ASSERT_EQ(0u, driver.SetLink(2, ZAV_SIM_FOLLOW, ZAV_SIM_FOLLOW, 1));
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    pDoc->OnCardStatus();
    ASSERT_NE(pDoc->m_pStatusFrame, nullptr);
    EXPECT_TRUE(pDoc->m_bCardStatusShown);
    EXPECT_TRUE(pDoc->AutoUpdate(-1));
    CStatusSheet* pSheet = pDoc->m_pStatusFrame->m_pSheet;
    ASSERT_NE(pSheet, nullptr);
    char caption[64] = "";
    ::GetWindowTextA(pDoc->m_pStatusFrame->m_hWnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Card Status");
    EXPECT_STREQ(pSheet->m_linePage.m_strLineStatus, "Layer 3 active for all configured links");
    // The member holds the text and the control displays it; both are checked because either could
    // be right without the other.
    EXPECT_EQ(PageText(&pSheet->m_linePage, IDC_LINE_STATUS), "Layer 3 active for all configured links");
    // A property sheet creates a page's window when the page is first activated, so the control on
    // the link 2 page can be read only after this call. The link 1 page is not activated here, and
    // just its member is checked.
    pSheet->SetActivePage(2);
    EXPECT_EQ(PageText(&pSheet->m_link2Page, IDC_LINK2_LAYER2), std::string(pSheet->m_link2Page.m_strLayer2State));
    EXPECT_FALSE(pSheet->m_link1Page.m_strLayer2State.IsEmpty());
    EXPECT_TRUE(boxes.Seen().empty());

    // Closing hides it and clears the flag; the next command asks the driver again.
    pDoc->m_pStatusFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(pDoc->m_bCardStatusShown);
    // The frame still exists after WM_CLOSE, so the pointer may be used here; only a command given
    // while it is shown destroys it.
    EXPECT_FALSE(pDoc->m_pStatusFrame->IsWindowVisible());
    // The line state changes while the window is hidden. Texts kept from the first command would
    // still claim that layer 3 is active, which the check after the next command rules out.
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_L1_DROP));
    pDoc->OnCardStatus();
    ASSERT_NE(pDoc->m_pStatusFrame, nullptr);
    EXPECT_STRNE(pDoc->m_pStatusFrame->m_pSheet->m_linePage.m_strLineStatus, "Layer 3 active for all configured links");
    // The command while it is shown destroys it.
    pDoc->OnCardStatus();
    EXPECT_EQ(pDoc->m_pStatusFrame, nullptr);
    EXPECT_FALSE(pDoc->m_bCardStatusShown);
}

// The line request succeeds and the first link request is refused with status 5. Texts are stored
// only when each request has succeeded, so even the line status stays at its placeholder.
TEST_F(DeviceDocument, CardStatusOfARefusedLinkRequestKeepsTheFirstTexts) {
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, TEV_OP_LINK_GET_STATUS, ZAV_ACT_REPLY_STATUS, 5));
    // The answer is queued first because the message box holds up OnCardStatus until it is
    // dismissed.
    boxes.Answer(IDOK);
    pDoc->OnCardStatus();
    ASSERT_NE(pDoc->m_pStatusFrame, nullptr);
    CStatusSheet* pSheet = pDoc->m_pStatusFrame->m_pSheet;
    EXPECT_STREQ(pSheet->m_linePage.m_strLineStatus, "Unable to determine status");
    EXPECT_STREQ(pSheet->m_linePage.m_strActivationState, "Unable to determine state");
    EXPECT_STREQ(pSheet->m_link1Page.m_strLayer2State, "Unable to determine link state");
    EXPECT_STREQ(pSheet->m_link2Page.m_strLayer3State, "Unable to determine link state");
    // One box only: the refusal ends the query, so nothing is asked about link 2.
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "TevLinkGetStatus Response 5");
}

TEST_F(DeviceDocument, DiagnosticsReportOfAPciStAdapterWithOneTerminal) {
    support::RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.IsActive());
    support::WriteString(HKEY_LOCAL_MACHINE, kNetKey, "BoardName", "CORVANTA - PCI 1 ST");
    // The registry must be filled before Open, because the document holds its configuration from
    // then on, as the check of m_config right after it shows.
    WriteLine(kNetKey, "5", "1");
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->m_config.strBoardName, "CORVANTA - PCI 1 ST");
    // The driver has to exist before the command, since the save dialog is modal and
    // OnSaveDiagnostics does not return until it is closed.
    SaveDialogDriver dialog(folder.File("report.txt"));
    pDoc->OnSaveDiagnostics();
    EXPECT_TRUE(dialog.Answered());
    EXPECT_EQ(dialog.Offered(), "HalvexDiag.txt");
    // Binary mode keeps the line ends as they are in the file, so the comparison also covers them.
    std::ifstream file(folder.File("report.txt"), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    const char kExpected[] =
        "Registry Information\n"
        "Line 1 SPID: 55512345670101\n"
        "Line 1 Phone: 555 - 123 - 4567\n"
        "Switch Type: National ISDN-1 (NI-1)\n"
        "Terminal Management: Not Configured\n"
        "Number of Logical Terminals: 1\n"
        "\n"
        "Card Information\n"
        "Line Status: Layer 3 active for all configured links\n"
        "Receiving Signal: Activated\n"
        "Layer 2 Link 1 State: Multiple frame established\n"
        "Layer 3 Link 1 State: Layer 3 active\n"
        "Layer 2 Link 2 State: Link not configured\n"
        "Layer 3 Link 2 State: Link not configured";
    EXPECT_EQ(content.str(), kExpected);
}

TEST_F(DeviceDocument, AnUnconfiguredAdapterReportsNotConfigured) {
    support::RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.IsActive());
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    const CString strReport = pDoc->BuildDiagnosticsReport();
    // The four expected lines are 142 characters long, so the cut at 140 leaves out just the final
    // "d" and its line end.
    EXPECT_EQ(std::string(strReport).substr(0, 140),
              std::string("Registry Information\nLine 1 SPID: Not Configured\nLine 1 Phone: Not Configured\n"
                          "Switch Type: Not Configured\nTerminal Management: Not Configured\n")
                  .substr(0, 140));
    EXPECT_NE(std::string(strReport).find("Number of Logical Terminals: 0\n\nCard Information\n"), std::string::npos);
    // A file that cannot be made (another program holds it): its message, nothing written.
    const std::string strPath = folder.File("held.txt");
    // Share mode 0 makes another attempt to open the file for writing fail while hHeld is open.
    // CREATE_ALWAYS leaves an empty file on disk, which is why the dialog asks about replacing it.
    HANDLE hHeld = CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    boxes.Answer(IDYES);  // the dialog's question whether to replace the file
    boxes.Answer(IDOK);
    SaveDialogDriver dialog(strPath);
    pDoc->OnSaveDiagnostics();
    CloseHandle(hHeld);
    ASSERT_FALSE(boxes.Seen().empty());
    // The last box is the one checked, as the replace question comes before it.
    EXPECT_EQ(boxes.Seen().back().text, "The file " + strPath + "\ncould not be opened.");
    EXPECT_EQ(GetFileSize(CreateFileA(strPath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                      nullptr),
                          nullptr),
              0u);
}

TEST_F(DeviceDocument, CardStatusOfADriverThatDoesNotAnswer) {
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    // The line status request is the first one that the window makes, so leaving it unanswered
    // stops the query before a link is asked about.
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, TEV_OP_LINE_GET_STATUS, ZAV_ACT_NEVER, 0, 1));
    boxes.Answer(IDOK);
    pDoc->OnCardStatus();
    // The request's own time-out message, once; the session is gone, the pages say so.
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "LineGetStatus response timed out");
    // A time-out closes the device within the request itself, so the document needs no further
    // call to lose its session.
    EXPECT_FALSE(pDoc->IsOpen());
    ASSERT_NE(pDoc->m_pStatusFrame, nullptr);
    CStatusSheet* pSheet = pDoc->m_pStatusFrame->m_pSheet;
    EXPECT_STREQ(pSheet->m_linePage.m_strLineStatus, "Unable to determine status");
    EXPECT_STREQ(pSheet->m_link2Page.m_strLayer2State, "Unable to determine link state");
    // Without a session the next window asks nothing and shows no message.
    pDoc->OnCardStatus();
    // The call before this one destroyed the visible window and this one builds a new one.
    // GetLineStatus then writes its placeholders and returns before making a request, hence the
    // unchanged number of boxes.
    pDoc->OnCardStatus();
    EXPECT_EQ(boxes.Seen().size(), 1u);
    EXPECT_STREQ(pDoc->m_pStatusFrame->m_pSheet->m_linePage.m_strActivationState, "Unable to determine state");
}
