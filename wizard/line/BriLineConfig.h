// One ISDN line of an adapter: its settings (switch type, logical terminals and per terminal the
// directory number, SPID, sub-address and TEI), its registry key, its page nodes and its branch
// of the setup dialog's tree. The registry layout belongs to the subclasses.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <ostream>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "PageGroup.h"

class CBriPageNode;
class CPropertyPage;
class CSwitchTypeMap;
class CTreeCtrl;

// The notice that a line was edited, sent to the main window.
constexpr UINT WM_LINE_MODIFIED = WM_USER + 1001;

class CBriLineConfig : public CObject {
    DECLARE_DYNCREATE(CBriLineConfig)

public:
    CBriLineConfig() = default;
    ~CBriLineConfig() override;

    // In this order after those of CObject.
    virtual void SetSwitchTable(CSwitchTypeMap* table);
    virtual void SetFirmwareText(const char* text);
    virtual void SetInstanceKey(const char* instanceKey);
    virtual void Init(HKEY netKey, int lineIndex, int adapterIndex);  // the line takes the key
    // Fills the line's branch of the setup dialog's tree, below and at `item`.
    virtual void BuildTree(CTreeCtrl& tree, HTREEITEM item);
    virtual BOOL Read();
    virtual int Write();
    virtual void BuildSpids();
    virtual void SetSwitchStyleByName(const char* name);
    virtual CString GetSwitchStyleName();
    virtual void WriteReport(std::ostream& report);

    void SetModified();
    void CollectPages(const PageGroup& group, std::vector<CPropertyPage*>& pages) const;

    int m_modified = 0;
    int m_restartPending = 0;
    int m_adapterIndex = 0;
    int m_lineIndex = 0;
    CString m_dn[2];
    CString m_spid[2];
    CString m_subAddress[2];
    int m_switchStyle = 5;
    int m_terminalCount = 2;
    int m_tei[2] = {127, 127};
    CString m_instanceKey;
    CString m_firmwareText;
    CSwitchTypeMap* m_switchTable = nullptr;
    // What the registry holds; until the first read or write, the constructor's settings.
    int m_storedSwitchStyle = 5;
    int m_storedTerminalCount = 2;
    std::vector<CBriPageNode*> m_pageNodes;  // owned, in page order
    std::vector<PageGroup> m_pageGroups;     // one per tree item, in tree order
    HTREEITEM m_treeItem = nullptr;
    HKEY m_netKey = nullptr;                 // owned
    std::vector<HTREEITEM> m_childItems;

protected:
    // The name of the line's first page node and tree item: "Line 1" for line 0.
    CString LineNodeName() const;
    // The driver's class instance key of this line; null when the line names none.
    HKEY OpenTevClassKey() const;
    // Writes each logical terminal's SPID, SubAddress, TEI and DN into `key`; with one terminal,
    // the second one's values are deleted.
    void WriteTerminalValues(HKEY key) const;
};
