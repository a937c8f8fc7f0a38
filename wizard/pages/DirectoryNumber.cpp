/*
 * Cuts a directory number into parts counted from its right end, joins parts again, and builds
 * SPID texts from them.
 */
#include "DirectoryNumber.h"

// "2125550123" gives 212, 555 and 0123; "5550123" has just 7 characters, so its area stays empty.
DirectoryNumberParts SplitDirectoryNumber(const CString& dn) {
    DirectoryNumberParts parts;
    parts.number = dn.Right(4);
    parts.exchange = dn.Right(7).Left(3);
    if (dn.GetLength() > 7) parts.area = dn.Left(3);
    return parts;
}

CString JoinDirectoryNumber(const CString& area, const CString& exchange, const CString& number) {
    return area + exchange + number;
}

CString ComposeSpidText(const CString& prefix, const CString& suffix, const CString& area,
                        const CString& exchange, const CString& number, bool withoutArea) {
    CString digits = withoutArea ? exchange + number : area + exchange + number;
    return digits.IsEmpty() ? CString() : prefix + digits + suffix;
}
