// The uninstaller's one dialog: asks for confirmation, hands the adapter to the device-removal
// tool and, when the tool succeeded, removes the set's registry entries and files while the
// status line and the progress bar show what is being removed. The whole procedure runs inside
// the Yes button's handler.
#pragma once
#include "CButton.h"
#include "CDialog.h"
#include "CProgressCtrl.h"
#include "CStatic.h"

class CUninstallDlg : public CDialog {
public:
    explicit CUninstallDlg(CWnd* pParent = nullptr);

    // TRUE: the prompt with Yes and No; FALSE: hides them (OK, progress and status stay as they are).
    void ShowPrompt(BOOL bShow);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnYes();

    // Removal of what the set installed, after the tool reported success.
    void RemoveRegistryEntries();
    void RemoveFiles(CString bus, CString infCopy);
    void DeleteAtRestart(CString path, CString windowsDir);

    CButton m_okButton;
    CButton m_noButton;
    CButton m_yesButton;
    CProgressCtrl m_progress;
    CStatic m_prompt;
    CString m_status;
    HICON m_hIcon;

private:
    // Sets the status line and shows it at once.
    void SetStatus(const char* text);
    void StepProgress();

    DECLARE_MESSAGE_MAP()
};
