// One installed adapter of the set: its line configurations, switch-type table, device page and
// driver session. The bus and model classes derive from it.
#pragma once
#include <windows.h>

#include <ostream>
#include <vector>

#include "CObArray.h"
#include "CObject.h"
#include "CString.h"
#include "PageGroup.h"

class CBriLineConfig;
class CBriPageNode;
class CPropertyPage;
class CSwitchTypeMap;

class CBriAdapter : public CObject {
    DECLARE_DYNAMIC(CBriAdapter)

public:
    ~CBriAdapter() override;

    virtual CBriLineConfig* CreateLine(int lineIndex) = 0;
    virtual CBriLineConfig* GetLine(int lineIndex);
    virtual int GetLineCount() = 0;
    virtual int Load() = 0;
    virtual int WriteAll() = 0;
    virtual void WriteReport(std::ostream& report) = 0;
    virtual CString GetModelName();
    virtual int GetModelCode();
    virtual int GetSidePicture();
    virtual CString GetFirmwareFile();
    virtual int GetTitleId();
    virtual BOOL Open(CString& errorText);
    virtual void Close();
    virtual int GetCallStatus(int linkCount);
    virtual int GetLineSummary(CString& errorText, int linkCount, int switchStyle,
                               CString* lineStatus, CString* activation, CString* link1Layer2,
                               CString* link1Layer3, CString* link2Layer2, CString* link2Layer3);
    virtual BOOL ApplyConfig(int linkCount, int switchStyle, const char* spid1, const char* dn1,
                             const char* subAddress1, const char* spid2, const char* dn2,
                             const char* subAddress2);

    BOOL IsModified();
    // An edit on the device page: the flag alone, without a notice to the main window.
    void SetModified() { m_modified = TRUE; }
    BOOL NeedsRestart();
    int IndexOfAdapter() const;
    void GetPages(const PageGroup& group, std::vector<CPropertyPage*>& pages);

    BOOL m_modified = FALSE;
    BOOL m_restart = FALSE;
    CObArray m_lines;  // CBriLineConfig*, owned
    CBriPageNode* m_deviceNode = nullptr;  // owned
    CSwitchTypeMap* m_switchTable = nullptr;  // owned by the model class
    HANDLE m_device = nullptr;
    DWORD m_session = 0;
    DWORD m_adapterHandle = 0;
    DWORD m_adapterCount = 0;
    BOOL m_sessionOpen = FALSE;
    CString m_displayName;
    CString m_instanceName;
    CString m_modelName;
    CString m_firmwareFile;
    CString m_tevNetInstance;
    int m_modelCode = 0;
    int m_sidePicture = 0;
    int m_titleId = 0;
    int m_lastLineSummary = 3;
    int m_busKind = 0;

protected:
    CBriAdapter() = default;

    // Opens the driver session as construction does: the flag on success, the error text in a
    // message box otherwise. The adapter works on without a session.
    void StartSession();
    // Makes lines 0 to count - 1 with CreateLine into the line array: 1 at the first that cannot
    // be made, else 0.
    int CreateLines(int count);
    // The names both buses keep alike: the display name is "[n] model", n the instance key's
    // leading number.
    void SetNames(const char* instanceName, const char* modelName);
    // A changed line summary goes to the setup dialog's status picture.
    virtual void OnLineSummaryChanged(int summary);
    // The adapter's part of the configuration report: its line count, its device page and each
    // line's pages.
    void WriteAdapterReport(std::ostream& report);
};
