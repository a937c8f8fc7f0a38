// The switch types that a page's list offers: every type of the table when the user asked for
// all, otherwise the types of the user's region (European when the wizard found a European time
// zone, North American otherwise).
#pragma once
#include <vector>

#include "CString.h"

class CSwitchTypeMap;

std::vector<CString> SwitchListNames(const CSwitchTypeMap* table, bool showAll);
// Every type of the table, whatever the region.
std::vector<CString> AllSwitchNames(const CSwitchTypeMap* table);
