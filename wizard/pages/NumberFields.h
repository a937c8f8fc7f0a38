// The number fields that the phone-number and Configure pages share: each terminal's number in
// three parts (limited to 3, 3 and 4 characters) or whole, its SPID or sub-address, and the
// second-terminal check box. The pages name the same members; only their controls differ.
#pragma once
#include "CDataExchange.h"
#include "res/resource.h"

struct NumberFieldIds {
    int area1, exchange1, number1, area2, exchange2, number2, spid1, spid2;
    int separator1a, separator1b;  // between terminal 1's parts
};

class CHalvexPropertyPage;

// European switch types show the whole numbers and the sub-address labels; the others the three
// parts with their separators and the SPID labels.
void ShowNumberGroups(const CHalvexPropertyPage& page, const NumberFieldIds& ids, bool european);
// Terminal 2's fields of the switch type's group, enabled or not.
void EnableSecondTerminalFields(const CHalvexPropertyPage& page, const NumberFieldIds& ids, bool european,
                                BOOL enable);

template <class PAGE>
void ExchangeNumberFields(CDataExchange* pDX, PAGE& page, const NumberFieldIds& ids) {
    DDX_Control(pDX, IDC_FULL_NUMBER2, page.m_editFullNumber2);
    DDX_Control(pDX, IDC_FULL_NUMBER1, page.m_editFullNumber1);
    DDX_Control(pDX, ids.spid2, page.m_editSpid2);
    DDX_Control(pDX, ids.spid1, page.m_editSpid1);
    DDX_Control(pDX, ids.exchange2, page.m_editExchange2);
    DDX_Control(pDX, ids.exchange1, page.m_editExchange1);
    DDX_Control(pDX, ids.number2, page.m_editNumber2);
    DDX_Control(pDX, ids.number1, page.m_editNumber1);
    DDX_Control(pDX, ids.area2, page.m_editArea2);
    DDX_Control(pDX, ids.area1, page.m_editArea1);
    const struct {
        int id;
        CString& member;
        int maxChars;  // 0: no limit
    } fields[] = {
        {ids.area1, page.m_strArea1, 3},
        {ids.exchange1, page.m_strExchange1, 3},
        {ids.number1, page.m_strNumber1, 4},
        {ids.area2, page.m_strArea2, 3},
        {ids.exchange2, page.m_strExchange2, 3},
        {ids.number2, page.m_strNumber2, 4},
        {ids.spid1, page.m_strSpid1, 0},
        {ids.spid2, page.m_strSpid2, 0},
        {IDC_FULL_NUMBER1, page.m_strFullNumber1, 0},
        {IDC_FULL_NUMBER2, page.m_strFullNumber2, 0},
    };
    for (const auto& field : fields) {
        DDX_Text(pDX, field.id, field.member);
        if (field.maxChars) DDV_MaxChars(pDX, field.member, field.maxChars);
    }
    DDX_Check(pDX, IDC_SECOND_TERMINAL, page.m_bSecondTerminal);
}
