// The switch-type table of one adapter, keyed by display name: the one place that maps between a
// switch code, its name, its region and its SPID rule, and that checks typed phone numbers.
// The table owns its entries.
#pragma once
#include "CMapStringToOb.h"
#include "CString.h"

class CSwitchType;

class CSwitchTypeMap : public CMapStringToOb {
    DECLARE_DYNAMIC(CSwitchTypeMap)

public:
    CSwitchTypeMap();
    ~CSwitchTypeMap() override;

    // Exactly one builder fills a new table; each empties the table first.
    void BuildFullTable();
    void BuildNorthAmericanTable();
    void BuildEuropeanTable();
    void BuildEtsiTable();

    int GetSwitchStyle(const char* name) const;  // 0 when no entry has the name
    CString GetName(int switchStyle) const;      // "Other" when no entry has the code
    CString GetSpidPrefix(int switchStyle) const;
    CString GetSpidSuffix(int switchStyle) const;
    CString GetDefaultName() const;
    bool IsEuropeanName(const char* name) const;
    bool IsEuropean(int switchStyle) const;

    // The message for what the user typed for one logical terminal, or empty when accepted.
    CString CheckNumbers(int switchStyle, const char* areaCode, const char* exchange,
                         const char* number, const char* spid) const;
    CString CheckNumbersByName(const char* name, const char* areaCode, const char* exchange,
                               const char* number, const char* spid) const;

    int m_allRegions;  // both regions present: pages may offer every switch type
    int m_defaultSwitchStyle;

private:
    void DeleteEntries();
    void Build(const int* switchStyles, int count);
    const CSwitchType* FindByCode(int switchStyle) const;
};
