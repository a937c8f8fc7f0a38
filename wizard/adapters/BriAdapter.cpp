/*
 * Manages an adapter's lines and its driver session. StartSession opens the session through Open
 * and sets m_sessionOpen, which the status, call and configuration methods test before they hand
 * the session's ids to the driver functions. When such a call reports the session as ended, the
 * flag is cleared and later calls take their path without a session. Modified and restart states
 * are gathered from the adapter's own flag and those of its lines.
 */
#include "BriAdapter.h"

#include "BriLineConfig.h"
#include "BriPageNode.h"
#include "HalvexBriCfgApp.h"
#include "HalvexBriCfgDlg.h"
#include "LineStatus.h"
#include "AfxGlobals.h"
#include "TevDriver.h"
#include "RegistryValues.h"
#include "ReportFormat.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriAdapter, CObject)

CBriAdapter::~CBriAdapter() {
    // The array holds plain pointers and frees nothing itself, so each line is deleted here.
    // m_switchTable is left alone because the model class owns it.
    for (int i = 0; i < m_lines.GetSize(); ++i) delete static_cast<CBriLineConfig*>(m_lines.GetAt(i));
    m_lines.RemoveAll();
    // During destruction this runs CBriAdapter's own Close, even if a derived class overrides it.
    Close();
    delete m_deviceNode;
}

CBriLineConfig* CBriAdapter::GetLine(int lineIndex) {
    // The index is not checked here; callers such as GetPages first compare it with
    // m_lines.GetSize().
    return static_cast<CBriLineConfig*>(m_lines.GetAt(lineIndex));
}

CString CBriAdapter::GetModelName() { return m_modelName; }
int CBriAdapter::GetModelCode() { return m_modelCode; }
int CBriAdapter::GetSidePicture() { return m_sidePicture; }
CString CBriAdapter::GetFirmwareFile() { return m_firmwareFile; }
int CBriAdapter::GetTitleId() { return m_titleId; }

// Registers with the driver, then opens the first adapter listed. It leaves m_sessionOpen to the
// caller, and Close does nothing until that flag is set.
BOOL CBriAdapter::Open(CString& errorText) {
    m_adapterCount = 0;
    m_lastLineSummary = LineSummaryUnknown;
    uint8_t names[kTevNameSlots][kTevNameBytes] = {};
    DWORD result = TevRegister(m_device, m_session, m_adapterCount, names);
    if (result != 0) {
        // These two codes are reported as a driver that cannot be opened, any other as a failed
        // registration.
        AfxLoadString(result == ERROR_INVALID_HANDLE || result == ERROR_NOT_SUPPORTED ? IDS_CANNOT_OPEN_DRIVER
                                                                                      : IDS_CANNOT_REGISTER,
                      errorText);
        return FALSE;
    }
    // Only the first adapter the driver lists is ours.
    DWORD openStatus = 0;
    TevSessionRecord sessionRecord;
    result = TevOpen(m_device, m_session, names[0], m_adapterHandle, openStatus, sessionRecord);
    if (result != 0 || openStatus != 0) {
        // Undoes the registration made above. errorText is not set on this path, so StartSession
        // shows no message box unless the text was filled before.
        TevUnregister(m_device, m_session);
        return FALSE;
    }
    return TRUE;
}

void CBriAdapter::Close() {
    if (m_sessionOpen) TevShutdown(m_device, m_session, m_adapterHandle);
    // Clearing the flag makes a second Close, such as the destructor's, do nothing.
    m_sessionOpen = FALSE;
}

void CBriAdapter::StartSession() {
    CString errorText;
    if (Open(errorText)) {
        m_sessionOpen = TRUE;
    } else if (!errorText.IsEmpty()) {
        MessageBoxA(nullptr, errorText, "Error", MB_OK | MB_ICONSTOP);
    }
}

int CBriAdapter::CreateLines(int count) {
    for (int i = 0; i < count; ++i) {
        CBriLineConfig* line = CreateLine(i);
        // Lines made before the failure stay in the array and are deleted with the adapter.
        if (!line) return 1;
        m_lines.Add(line);
    }
    return 0;
}

void CBriAdapter::SetNames(const char* instanceName, const char* modelName) {
    m_instanceName = instanceName;
    m_modelName = modelName;
    // Instance "0002" with model "X" gives "[2] X".
    m_displayName.Format("[%d] %s", LeadingNumber(instanceName), modelName);
}

void CBriAdapter::OnLineSummaryChanged(int summary) {
    CHalvexBriCfgDlg* dialog = WizardApp().m_pConfigDlg;
    // The dialog object can exist without a window, so the handle is tested as well.
    if (dialog && dialog->m_hWnd) dialog->SetStatusPicture(summary);
}

int CBriAdapter::GetLineSummary(CString& /*errorText*/, int linkCount, int /*switchStyle*/,
                                CString* lineStatus, CString* activation, CString* link1Layer2,
                                CString* link1Layer3, CString* link2Layer2, CString* link2Layer3) {
    // Without a session the status is unknown, and the picture shows that too.
    int summary = LineSummaryUnknown;
    if (m_sessionOpen) {
        TevIds ids{m_device, m_session, m_adapterHandle};
        LineStatusTexts texts{lineStatus, activation, link1Layer2, link1Layer3, link2Layer2, link2Layer3};
        // The query works on a copy of the ids, and its ended mark has to be carried back into
        // m_sessionOpen. Without a session the caller's text strings are left untouched.
        summary = QueryLineStatus(ids, linkCount, 0, texts);
        if (ids.ended) m_sessionOpen = FALSE;  // torn down for good
    }
    // The picture is updated only when the summary differs from the last one, so repeated polling
    // with the same result causes no redraw. Open resets the remembered value to unknown.
    if (summary != m_lastLineSummary) OnLineSummaryChanged(summary);
    m_lastLineSummary = summary;
    return summary;
}

int CBriAdapter::GetCallStatus(int linkCount) {
    // No session counts as no calls, not as an error.
    if (!m_sessionOpen) return CallsNone;
    TevIds ids{m_device, m_session, m_adapterHandle};
    int activity = QueryCallActivity(ids, linkCount);
    if (ids.ended) m_sessionOpen = FALSE;
    return activity;
}

BOOL CBriAdapter::ApplyConfig(int linkCount, int switchStyle, const char* spid1, const char* dn1,
                              const char* subAddress1, const char* spid2, const char* dn2,
                              const char* subAddress2) {
    if (!m_sessionOpen) return FALSE;
    TevIds ids{m_device, m_session, m_adapterHandle};
    BOOL applied = ApplyLineConfig(ids, linkCount, switchStyle, spid1, dn1, subAddress1, spid2,
                                   dn2, subAddress2);
    if (ids.ended) m_sessionOpen = FALSE;
    return applied;
}

BOOL CBriAdapter::IsModified() {
    if (m_modified) return TRUE;
    // Both limits are needed: if CreateLines stopped at the second of two lines, GetLineCount may
    // say 2 while the array holds 1.
    for (int i = 0; i < GetLineCount() && i < m_lines.GetSize(); ++i) {
        if (GetLine(i)->m_modified) return TRUE;
    }
    return FALSE;
}

BOOL CBriAdapter::NeedsRestart() {
    if (m_restart) return TRUE;
    for (int i = 0; i < GetLineCount() && i < m_lines.GetSize(); ++i) {
        if (GetLine(i)->m_restartPending) return TRUE;
    }
    return FALSE;
}

int CBriAdapter::IndexOfAdapter() const {
    const auto& adapters = WizardApp().m_adapters;
    for (int i = 0; i < adapters.GetSize(); ++i) {
        if (adapters.GetAt(i) == this) return i;
    }
    // An adapter not in the set gets the set's size, the index it would have if appended next: 2
    // when two adapters are there already.
    return adapters.GetSize();
}

void CBriAdapter::GetPages(const PageGroup& group, std::vector<CPropertyPage*>& pages) {
    if (group.IsAdapterItem()) {
        if (m_deviceNode) pages.push_back(m_deviceNode->GetPage());
        return;
    }
    const int line = group.LineIndex();
    // A line index outside the array adds no pages.
    if (line >= 0 && line < m_lines.GetSize()) GetLine(line)->CollectPages(group, pages);
}

void CBriAdapter::WriteAdapterReport(std::ostream& report) {
    const int lineCount = GetLineCount();
    // This is the count the model states; the loop below reports only lines that were really
    // created.
    report << "The " << static_cast<const char*>(m_displayName) << " adapter has " << lineCount << " lines.";
    EndLine(report);
    if (m_deviceNode) {
        report << static_cast<const char*>(m_displayName) << " -- ";
        m_deviceNode->WriteReport(report, 1);
    }
    for (int j = 0; j < lineCount && j < m_lines.GetSize(); ++j) {
        if (CBriLineConfig* line = GetLine(j)) line->WriteReport(report);
    }
}
