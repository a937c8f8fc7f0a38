/*
 * Switches a page between its two sets of number controls and enables terminal 2's part of the set
 * in use. Controls whose ids differ between pages come from NumberFieldIds, the others are
 * constants, so the same code serves each page that supplies its ids.
 */
#include "NumberFields.h"

#include <iterator>

#include "HalvexPropertyPage.h"

// Showing one set hides the other. The SPID edit fields are in neither list because both layouts
// use them; only their labels change.
void ShowNumberGroups(const CHalvexPropertyPage& page, const NumberFieldIds& ids, bool european) {
    const UINT europeanControls[] = {IDC_SUBADDRESS_LABEL1, IDC_SUBADDRESS_LABEL2, IDC_FULL_NUMBER1,
                                     IDC_FULL_NUMBER2};
    // The casts are needed because a braced list of UINT does not accept the int members without
    // them.
    const UINT others[] = {IDC_SPID_LABEL1,
                           IDC_SPID_LABEL2,
                           static_cast<UINT>(ids.area1),
                           static_cast<UINT>(ids.separator1a),
                           static_cast<UINT>(ids.exchange1),
                           static_cast<UINT>(ids.separator1b),
                           static_cast<UINT>(ids.number1),
                           static_cast<UINT>(ids.area2),
                           IDC_SEP2A,
                           static_cast<UINT>(ids.exchange2),
                           IDC_SEP2B,
                           static_cast<UINT>(ids.number2)};
    page.ShowControls(europeanControls, std::size(europeanControls), european ? SW_SHOW : SW_HIDE);
    page.ShowControls(others, std::size(others), european ? SW_HIDE : SW_SHOW);
}

// Only the set chosen by european is touched, and visibility is left alone. After a change of
// switch type group this has to run again, since the other set keeps its earlier enabled state.
// Terminal 2's SPID field is in both lists, as both layouts share it.
void EnableSecondTerminalFields(const CHalvexPropertyPage& page, const NumberFieldIds& ids, bool european,
                                BOOL enable) {
    const UINT europeanControls[] = {IDC_SUBADDRESS_LABEL2, IDC_FULL_NUMBER2, static_cast<UINT>(ids.spid2),
                                     IDC_TELEPHONE2};
    const UINT others[] = {IDC_TELEPHONE2,
                           IDC_SEP2A,
                           IDC_SEP2B,
                           static_cast<UINT>(ids.area2),
                           static_cast<UINT>(ids.exchange2),
                           static_cast<UINT>(ids.number2),
                           IDC_SPID_LABEL2,
                           static_cast<UINT>(ids.spid2),
                           IDC_TELEPHONE2};
    if (european)
        page.EnableControls(europeanControls, std::size(europeanControls), enable);
    else
        page.EnableControls(others, std::size(others), enable);
}
