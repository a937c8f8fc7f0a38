// What the number pages' nodes move between a page and a line (or a PC Card location profile):
// the directory numbers as three parts, or whole for European switch types, with the SPIDs or
// the sub-addresses beside them.
#pragma once
#include "CString.h"
#include "DirectoryNumber.h"

// The number fields of a phone-number or Configure page.
struct PageNumbers {
    const CString& area1;
    const CString& exchange1;
    const CString& number1;
    const CString& area2;
    const CString& exchange2;
    const CString& number2;
    const CString& fullNumber1;
    const CString& fullNumber2;
    const CString& spid1;  // the sub-address with a European switch type
    const CString& spid2;
};

// European: the whole numbers and the sub-addresses, no SPIDs. Otherwise: the numbers joined
// from their parts and the SPIDs, no sub-addresses.
template <class HOLDER>
void StoreLineNumbers(HOLDER& to, const PageNumbers& page, bool european) {
    if (european) {
        to.m_dn[0] = page.fullNumber1;
        to.m_dn[1] = page.fullNumber2;
        to.m_subAddress[0] = page.spid1;
        to.m_subAddress[1] = page.spid2;
        to.m_spid[0].Empty();
        to.m_spid[1].Empty();
    } else {
        to.m_dn[0] = JoinDirectoryNumber(page.area1, page.exchange1, page.number1);
        to.m_dn[1] = JoinDirectoryNumber(page.area2, page.exchange2, page.number2);
        to.m_spid[0] = page.spid1;
        to.m_spid[1] = page.spid2;
        to.m_subAddress[0].Empty();
        to.m_subAddress[1].Empty();
    }
}

// The page's six number parts from two directory numbers.
template <class PAGE>
void LoadNumberParts(PAGE& page, const CString& dn1, const CString& dn2) {
    DirectoryNumberParts first = SplitDirectoryNumber(dn1);
    DirectoryNumberParts second = SplitDirectoryNumber(dn2);
    page.m_strArea1 = first.area;
    page.m_strExchange1 = first.exchange;
    page.m_strNumber1 = first.number;
    page.m_strArea2 = second.area;
    page.m_strExchange2 = second.exchange;
    page.m_strNumber2 = second.number;
}

// Both directory numbers emptied, one logical terminal; the rest of the line stays.
template <class HOLDER>
void ResetLineNumbers(HOLDER& line) {
    line.m_dn[0].Empty();
    line.m_dn[1].Empty();
    line.m_terminalCount = 1;
}

// The number fields of a page, for StoreLineNumbers.
template <class PAGE>
PageNumbers NumbersOf(const PAGE& page) {
    return {page.m_strArea1,     page.m_strExchange1, page.m_strNumber1,     page.m_strArea2,
            page.m_strExchange2, page.m_strNumber2,   page.m_strFullNumber1, page.m_strFullNumber2,
            page.m_strSpid1,     page.m_strSpid2};
}
