/*
 * Holds one line's settings and page nodes, shows its page groups in a tree control, reports its
 * pages and stores its terminals' values. The switch table has to be set before SPIDs are built or
 * a style is looked up. BuildTree keeps the item handles that WriteReport later selects, in the
 * order of the page groups. BuildSpids only composes the SPIDs; WriteTerminalValues stores them.
 */
#include "BriLineConfig.h"

#include "AfxGlobals.h"
#include "BriPageNode.h"
#include "CTreeCtrl.h"
#include "CWnd.h"
#include "HalvexBriCfgApp.h"
#include "HalvexBriCfgDlg.h"
#include "ReportFormat.h"
#include "RegistryValues.h"
#include "SwitchTypeMap.h"

IMPLEMENT_DYNCREATE(CBriLineConfig, CObject)

CBriLineConfig::~CBriLineConfig() {
    // The line owns its page nodes and the key given to Init, so nothing else may delete or close
    // them.
    for (CBriPageNode* node : m_pageNodes) delete node;
    if (m_netKey) RegCloseKey(m_netKey);
}

void CBriLineConfig::SetSwitchTable(CSwitchTypeMap* table) { m_switchTable = table; }

void CBriLineConfig::SetFirmwareText(const char* text) { m_firmwareText = text; }

void CBriLineConfig::SetInstanceKey(const char* instanceKey) { m_instanceKey = instanceKey; }

void CBriLineConfig::Init(HKEY netKey, int lineIndex, int adapterIndex) {
    // A second call with the same key must not close it, since it stays in use.
    if (m_netKey && m_netKey != netKey) RegCloseKey(m_netKey);
    m_netKey = netKey;
    m_lineIndex = lineIndex;
    m_adapterIndex = adapterIndex;
}

void CBriLineConfig::BuildTree(CTreeCtrl& tree, HTREEITEM item) {
    m_treeItem = item;
    // Rebuilding replaces the old children.
    for (HTREEITEM child = tree.GetChildItem(item); child;) {
        // Fetched before the delete, which makes the child's handle invalid.
        HTREEITEM next = tree.GetNextSiblingItem(child);
        tree.DeleteItem(child);
        child = next;
    }
    m_childItems.clear();
    if (m_pageGroups.empty()) return;

    auto nodeName = [this](const PageGroup& group) -> CString {
        return group.firstPage < m_pageNodes.size() ? m_pageNodes[group.firstPage]->GetName()
                                                    : CString();
    };
    // The first group takes over the existing item; only the later ones become children. With 3
    // groups, cChildren is 2.
    TVITEMA first = {};
    first.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    first.hItem = item;
    // Kept in a local because pszText points into it until SetItem returns.
    CString text = nodeName(m_pageGroups[0]);
    first.pszText = const_cast<char*>(static_cast<const char*>(text));
    first.lParam = static_cast<LPARAM>(m_pageGroups[0].Value());
    first.cChildren = static_cast<short>(m_pageGroups.size() - 1);
    tree.SetItem(&first);

    for (short i = 1; i < static_cast<short>(m_pageGroups.size()); ++i) {
        // Appended in group order, so group i is found at m_childItems[i - 1].
        m_childItems.push_back(tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                               nodeName(m_pageGroups[i]), 0, 0, 0, 0,
                                               static_cast<LPARAM>(m_pageGroups[i].Value()), item,
                                               TVI_LAST));
    }
    tree.Expand(item, TVE_EXPAND);
}

BOOL CBriLineConfig::Read() { return TRUE; }

int CBriLineConfig::Write() { return 0; }

// Number "5551234" with prefix "01" and suffix "0" would give "0155512340". A later change of
// number or style does not reach the SPIDs until this runs again.
void CBriLineConfig::BuildSpids() {
    for (int i = 0; i < 2; ++i) {
        m_spid[i] = m_switchTable->GetSpidPrefix(m_switchStyle) + m_dn[i] +
                    m_switchTable->GetSpidSuffix(m_switchStyle);
    }
}

void CBriLineConfig::SetSwitchStyleByName(const char* name) {
    m_switchStyle = m_switchTable->GetSwitchStyle(name);
}

CString CBriLineConfig::GetSwitchStyleName() { return m_switchTable->GetName(m_switchStyle); }

void CBriLineConfig::WriteReport(std::ostream& report) {
    // Each tree item of the line is selected, which puts its pages into the sheet; each page is
    // made active in turn, so that its node loads it, and is read off the screen.
    CHalvexBriCfgDlg* dialog = WizardApp().m_pConfigDlg;
    if (!dialog || !dialog->m_hWnd) return;
    for (uint16_t item = 0; item < m_pageGroups.size(); ++item) {
        HTREEITEM treeItem = item == 0 ? m_treeItem : (item - 1u < m_childItems.size() ? m_childItems[item - 1] : nullptr);
        if (treeItem && dialog->m_tree.m_hWnd) dialog->m_tree.SelectItem(treeItem);
        const PageGroup& group = m_pageGroups[item];
        for (uint16_t p = group.firstPage; p <= group.lastPage && p < m_pageNodes.size(); ++p) {
            // The sheet counts from the start of the group: page 4 of a group 3 to 5 is index 1.
            if (dialog->m_sheet.m_hWnd) dialog->m_sheet.SetActivePage(p - group.firstPage);
            report << Tabs(item == 0 ? 1 : 2) << static_cast<const char*>(m_pageNodes[p]->GetName()) << " -- ";
            m_pageNodes[p]->WriteReport(report, item == 0 ? 2 : 3);
        }
    }
}

void CBriLineConfig::SetModified() {
    // Set before the message, so that it already holds while the window handles it; SendMessage
    // waits for that.
    m_modified = 1;
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_LINE_MODIFIED, 1, 0);
}

void CBriLineConfig::CollectPages(const PageGroup& group, std::vector<CPropertyPage*>& pages) const {
    pages.clear();
    // lastPage is inclusive, and a group reaching past the nodes is cut short.
    for (int i = group.firstPage; i <= group.lastPage && i < static_cast<int>(m_pageNodes.size()); ++i)
        pages.push_back(m_pageNodes[i]->GetPage());
}

CString CBriLineConfig::LineNodeName() const {
    return CString("Line ") + static_cast<char>('1' + m_lineIndex);
}

// The caller has to close the returned key; null means no instance name or a failed open.
HKEY CBriLineConfig::OpenTevClassKey() const {
    // Without an instance name the path would name the driver class key itself.
    if (m_instanceKey.IsEmpty()) return nullptr;
    HKEY key = nullptr;
    CString path = CString("System\\CurrentControlSet\\Services\\Class\\Tev\\") + m_instanceKey;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return nullptr;
    return key;
}

void CBriLineConfig::WriteTerminalValues(HKEY key) const {
    for (int t = 0; t < 2; ++t) {
        // Terminal 0 is always written. Unless the count is 2, terminal 1's four values are
        // deleted so that old ones do not linger; the names must match those written below.
        if (t == 1 && m_terminalCount != 2) {
            for (const char* leaf : {"SPID", "SubAddress", "TEI", "DN"})
                RegDeleteValueA(key, TerminalValueName(m_lineIndex, 1, leaf));
            break;
        }
        WriteTextValue(key, TerminalValueName(m_lineIndex, t, "SPID"), m_spid[t]);
        WriteTextValue(key, TerminalValueName(m_lineIndex, t, "SubAddress"), m_subAddress[t]);
        WriteDecimalValue(key, TerminalValueName(m_lineIndex, t, "TEI"), m_tei[t]);
        WriteTextValue(key, TerminalValueName(m_lineIndex, t, "DN"), m_dn[t]);
    }
}
