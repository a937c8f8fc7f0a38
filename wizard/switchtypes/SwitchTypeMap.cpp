/*
 * Keeps the switch types on offer in a map from display name to entry, and answers questions about
 * them by name or by style number. A builder empties the map, refills it from the fixed rows and
 * sets the default style; before that, queries find no entry and give their fallback values.
 * Lookups by name use the map directly, while lookups by style walk it. The map owns its entries
 * and deletes them on a rebuild and at the end.
 */
#include "SwitchTypeMap.h"

#include <windows.h>

#include <cstring>
#include <iterator>

#include "AfxGlobals.h"
#include "SwitchType.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CSwitchTypeMap, CMapStringToOb)

namespace {

// Every switch type the wizard knows; the builders take their subsets from here.
struct SwitchTypeRow {
    int switchStyle;
    unsigned int nameId;
    const char* spidPrefix;
    const char* spidSuffix;
    int region;
};
// Styles must be unique here, as FindRow takes the first match, and none is 0, which
// GetSwitchStyle returns for an unknown name.
const SwitchTypeRow kSwitchTypes[] = {
    {7, IDS_SWITCH_ATT_5ESS, "01", "0", NorthAmerican},
    {5, IDS_SWITCH_NI1, "", "0101", NorthAmerican},
    {8, IDS_SWITCH_DMS100, "", "01", NorthAmerican},
    {2, IDS_SWITCH_ETSI, "", "", European},
    {4, IDS_SWITCH_GERMAN, "", "", European},
    {3, IDS_SWITCH_FRENCH, "", "", European},
};

// Each style in these lists needs a row in kSwitchTypes, because Build relies on FindRow finding
// it.
const int kFullTable[] = {7, 5, 8, 2, 4, 3};
const int kNorthAmericanTable[] = {7, 5, 8};
const int kEuropeanTable[] = {2, 4, 3};
const int kEtsiTable[] = {2};

// The names that count as European, compared with the string table itself.
const unsigned int kEuropeanNameIds[] = {IDS_SWITCH_ETSI, IDS_SWITCH_GERMAN, IDS_SWITCH_FRENCH};

const SwitchTypeRow* FindRow(int switchStyle) {
    for (const auto& row : kSwitchTypes) {
        if (row.switchStyle == switchStyle) return &row;
    }
    return nullptr;
}

// Names match exactly, byte for byte: case-sensitive, and a multibyte character only equals itself.
bool SameName(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Two lengths are allowed so that 0 can stand for a part left out. Lengths are in bytes, and
// lstrlenA counts a null pointer as 0.
bool LengthIn(const char* text, int a, int b) {
    int length = lstrlenA(text);
    return length == a || length == b;
}

}  // namespace

CSwitchTypeMap::CSwitchTypeMap() : CMapStringToOb(10), m_allRegions(0), m_defaultSwitchStyle(0) {}

CSwitchTypeMap::~CSwitchTypeMap() { DeleteEntries(); }

// GetNextAssoc has moved the position on before the entry is deleted, so the walk stays valid.
// RemoveAll must follow, since until then the map still holds pointers to deleted objects.
void CSwitchTypeMap::DeleteEntries() {
    POSITION position = GetStartPosition();
    while (position) {
        CString key;
        CObject* entry = nullptr;
        GetNextAssoc(position, key, entry);
        delete entry;
    }
    RemoveAll();
}

// Replaces the whole contents, so pointers obtained from FindByCode earlier are no longer valid
// afterwards.
void CSwitchTypeMap::Build(const int* switchStyles, int count) {
    DeleteEntries();
    for (int i = 0; i < count; ++i) {
        const SwitchTypeRow* row = FindRow(switchStyles[i]);
        CString name;
        // The key is the text of the string table, so names passed to the lookups must come from
        // the same resources.
        AfxLoadString(row->nameId, name);
        auto* entry = new CSwitchType(name, row->switchStyle,
                                      row->spidPrefix, row->spidSuffix, row->region);
        // SetAt on a key already present would replace the pointer, and the earlier entry would be
        // out of reach of DeleteEntries; the names in a table must therefore differ.
        SetAt(entry->m_key, entry);
    }
}

void CSwitchTypeMap::BuildFullTable() {
    Build(kFullTable, static_cast<int>(std::size(kFullTable)));
    m_allRegions = 1;
    // Style 5 is the NI1 row; a default has to be among the styles just built, or GetDefaultName
    // would answer Other.
    m_defaultSwitchStyle = 5;
}

void CSwitchTypeMap::BuildNorthAmericanTable() {
    Build(kNorthAmericanTable, static_cast<int>(std::size(kNorthAmericanTable)));
    m_defaultSwitchStyle = 5;
}

void CSwitchTypeMap::BuildEuropeanTable() {
    Build(kEuropeanTable, static_cast<int>(std::size(kEuropeanTable)));
    m_defaultSwitchStyle = 2;
}

void CSwitchTypeMap::BuildEtsiTable() {
    Build(kEtsiTable, static_cast<int>(std::size(kEtsiTable)));
    m_defaultSwitchStyle = 2;
}

// Searches only the table built last, not all known rows: style 2 gives null in the North American
// table. The entry stays the map's property.
const CSwitchType* CSwitchTypeMap::FindByCode(int switchStyle) const {
    POSITION position = GetStartPosition();
    while (position) {
        CString key;
        CObject* entry = nullptr;
        GetNextAssoc(position, key, entry);
        auto* type = static_cast<const CSwitchType*>(entry);
        if (type->m_switchStyle == switchStyle) return type;
    }
    return nullptr;
}

int CSwitchTypeMap::GetSwitchStyle(const char* name) const {
    CObject* entry = nullptr;
    if (!Lookup(name, entry)) return 0;
    return static_cast<const CSwitchType*>(entry)->m_switchStyle;
}

CString CSwitchTypeMap::GetName(int switchStyle) const {
    const CSwitchType* type = FindByCode(switchStyle);
    return type ? type->m_name : CString("Other");
}

CString CSwitchTypeMap::GetSpidPrefix(int switchStyle) const {
    const CSwitchType* type = FindByCode(switchStyle);
    return type ? type->m_spidPrefix : CString();
}

CString CSwitchTypeMap::GetSpidSuffix(int switchStyle) const {
    const CSwitchType* type = FindByCode(switchStyle);
    return type ? type->m_spidSuffix : CString();
}

CString CSwitchTypeMap::GetDefaultName() const { return GetName(m_defaultSwitchStyle); }

// Compares with the string table and not with the entries, so the answer does not depend on which
// table was built.
bool CSwitchTypeMap::IsEuropeanName(const char* name) const {
    for (unsigned int id : kEuropeanNameIds) {
        CString european;
        AfxLoadString(id, european);
        if (SameName(name, european)) return true;
    }
    return false;
}

// Unlike the check by name, this one does depend on the table. With the North American table,
// style 2 is named Other and so counts as not European.
bool CSwitchTypeMap::IsEuropean(int switchStyle) const { return IsEuropeanName(GetName(switchStyle)); }

// A style that is not in the table becomes the name Other, finds no entry and yields an empty
// text, the same as acceptable numbers.
CString CSwitchTypeMap::CheckNumbers(int switchStyle, const char* areaCode, const char* exchange,
                                     const char* number, const char* spid) const {
    return CheckNumbersByName(GetName(switchStyle), areaCode, exchange, number, spid);
}

// Returns the message for the first problem found, or an empty text when there is none or the name
// is unknown. The rule is chosen by the entry's style, so the name serves only to find the entry.
CString CSwitchTypeMap::CheckNumbersByName(const char* name, const char* areaCode,
                                           const char* exchange, const char* number,
                                           const char* spid) const {
    CObject* entry = nullptr;
    if (!Lookup(name, entry)) return CString();
    UINT problem = 0;  // the string of the problem found; 0 when the numbers are acceptable
    switch (static_cast<const CSwitchType*>(entry)->m_switchStyle) {
    // An empty area code with 555 and 1234 passes; 555 with 12 is incomplete.
    case 5:
    case 7:
        // Each part is either left out or complete; the SPID is composed, not checked.
        if (!LengthIn(areaCode, 0, 3) || !LengthIn(exchange, 0, 3) || !LengthIn(number, 0, 4))
            problem = IDS_PHONE_INCOMPLETE;
        break;
    // The area code is not looked at. The number is checked before the SPID, so 555 and 1234
    // without a SPID ask for the SPID, while 555 alone asks for the number.
    case 8:
        // DMS 100 needs the full local number and a SPID.
        if (lstrlenA(exchange) != 3 || lstrlenA(number) != 4)
            problem = IDS_PHONE_REQUIRED;
        else if (*spid == '\0')
            problem = IDS_ENTER_SPID;
        break;
    // The European styles 2, 3 and 4 come here: their numbers are accepted in any length.
    default:
        break;
    }
    CString text;
    if (problem) AfxLoadString(problem, text);
    return text;
}
