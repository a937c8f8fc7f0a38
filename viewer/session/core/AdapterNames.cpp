#include "AdapterNames.h"

int HeldAdapterCount(std::uint32_t nCount) {
    return nCount > static_cast<std::uint32_t>(kTevAdapterSlots) ? kTevAdapterSlots
                                                                 : static_cast<int>(nCount);
}

CString AdapterNumber(const CString& strName) {
    CString strNumber;
    for (int i = 0; i < strName.GetLength(); ++i) {
        if (strName[i] >= '0' && strName[i] <= '9') strNumber += strName[i];
    }
    return strNumber;
}
