/*
 * Polls the first adapter for the state of its line while the page is active, and shows the answer
 * as texts and a picture. Activation starts the timer, each tick runs RefreshStatus, and leaving
 * the page stops it. The query also takes m_nLogicalTerminals and m_wSwitchStyle, which this code
 * only reads, so they must be set from outside before the page is shown.
 */
#include "BRIDiagnosticsPage.h"

#include "AfxGlobals.h"
#include "BriAdapter.h"
#include "HalvexBriCfgApp.h"
#include "PageHost.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRIDiagnosticsPage, CHalvexPropertyPage)

BEGIN_MESSAGE_MAP(CBRIDiagnosticsPage, CHalvexPropertyPage)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
constexpr int kDriverLost = 4;
// Has no row in kSummaryPictures: PictureOf(3) passes 0, 1, 2 and 4 without a match and returns
// the question mark.
constexpr int kSummaryUnknown = 3;

// The traffic sign of each line summary; anything else shows the question mark.
struct SummaryPicture {
    int summary;
    UINT bitmap;
};
const SummaryPicture kSummaryPictures[] = {
    {0, IDB_DIAG_STOP},   // line down
    {1, IDB_DIAG_YIELD},  // layers 1 and 2 up
    {2, IDB_DIAG_GO},     // layer 3 up
    {kDriverLost, IDB_DIAG_STOP},
};

UINT PictureOf(int summary) {
    for (const auto& entry : kSummaryPictures)
        if (entry.summary == summary) return entry.bitmap;
    return IDB_DIAG_UNKNOWN;
}

constexpr const char* kDriverLostText = "Communication with the driver has been lost.";
}  // namespace

CBRIDiagnosticsPage::CBRIDiagnosticsPage() : CHalvexPropertyPage(IDD_DIAGNOSTICS) {}

BOOL CBRIDiagnosticsPage::OnSetActive() {
    // The timer must run before the first refresh, because RefreshStatus stops it by m_nTimer when
    // the driver is lost. Started afterwards, it would go on polling and bring the message up
    // again every 15 seconds.
    m_nTimer = SetTimer(kDiagnosticsTimer, kDiagnosticsPeriod, nullptr);
    RefreshStatus();
    if (CPageHost* host = CPageHost::Current()) {
        host->ShowApplyNow(SW_HIDE);
        host->ShowLineStatus(SW_HIDE);
        host->ShowUpdate(SW_SHOW);
    }
    return CHalvexPropertyPage::OnSetActive();
}

BOOL CBRIDiagnosticsPage::OnKillActive() {
    // After a lost driver the timer is already gone, and KillTimer then merely returns FALSE.
    KillTimer(m_nTimer);
    return CHalvexPropertyPage::OnKillActive();
}

void CBRIDiagnosticsPage::OnTimer(UINT_PTR) {
    RefreshStatus();
    Default();
}

int CBRIDiagnosticsPage::RefreshStatus() {
    // These texts stand when there is no adapter to ask, or when it leaves a text unchanged.
    CString status = "Unable to determine status";
    CString activation = "Unable to determine state";
    CString links[4];
    for (CString& link : links) link = "Unable to determine link state";

    int summary = kSummaryUnknown;
    CHalvexBriCfgApp& app = WizardApp();
    if (app.m_adapters.GetSize() > 0) {
        CString error;
        summary =
            app.m_adapters.GetAt(0)->GetLineSummary(error, m_nLogicalTerminals, m_wSwitchStyle, &status,
                                                    &activation, &links[0], &links[1], &links[2], &links[3]);
    }
    if (summary == kDriverLost) {
        AfxMessageBox(kDriverLostText, MB_OK | MB_ICONSTOP);
        // No more polling until the page is shown again.
        KillTimer(m_nTimer);
    }
    // A lost driver still gets this far, so the page shows the stop sign along with whatever texts
    // the query left.
    SetPicture(PictureOf(summary), IDC_DIAG_PICTURE);
    SetDlgItemText(IDC_DIAG_STATUS, status);
    SetDlgItemText(IDC_DIAG_ACTIVATION, activation);
    // The links come in pairs: 0 and 1 are layers 2 and 3 of terminal 1, 2 and 3 those of terminal
    // 2.
    SetDlgItemText(IDC_DIAG_LAYER2_1, links[0]);
    SetDlgItemText(IDC_DIAG_LAYER3_1, links[1]);
    SetDlgItemText(IDC_DIAG_LAYER2_2, links[2]);
    SetDlgItemText(IDC_DIAG_LAYER3_2, links[3]);
    return summary;
}
