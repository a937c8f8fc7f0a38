// How the pages show a stored directory number and compose a SPID from what the user typed.
#pragma once
#include "CString.h"

// The three parts that a North American number is shown in.
struct DirectoryNumberParts {
    CString area;      // the first 3 characters when the number is longer than 7, else empty
    CString exchange;  // the first 3 of the last 7 characters
    CString number;    // the last 4 characters
};

DirectoryNumberParts SplitDirectoryNumber(const CString& dn);
// The parts back as one number, without separators.
CString JoinDirectoryNumber(const CString& area, const CString& exchange, const CString& number);

// The SPID of one terminal: prefix, digits and suffix of the switch type, or empty when there
// are no digits. The digits are area code, exchange and number, or exchange and number only
// where the switch type leaves the area code out.
CString ComposeSpidText(const CString& prefix, const CString& suffix, const CString& area,
                        const CString& exchange, const CString& number, bool withoutArea);
