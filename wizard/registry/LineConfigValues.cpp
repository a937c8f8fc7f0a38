/*
 * Builds the dotted names of one line's values and reads them into a LineValues record, with
 * number texts converted by LeadingNumber. The terminal count is read before the per-terminal
 * values because it decides how many sets of them are read.
 */
#include "LineConfigValues.h"

namespace {
constexpr std::uint32_t kTextLimit = 128;
}  // namespace

CString LineValueName(int line, const char* leaf) {
    CString name;
    name.Format("Line%d.%s", line, leaf);
    return name;
}

CString TerminalValueName(int line, int terminal, const char* leaf) {
    CString name;
    name.Format("Line%d.LTerm%d.%s", line, terminal, leaf);
    return name;
}

bool ReadLineText(CValueSource& source, CValueSource::Key key, const char* name, CString& value) {
    return ReadText(source, key, name, kTextLimit, TextRule::AnyType, value);
}

int TerminalCountOf(int stored) {
    return stored == 2 ? 2 : 1;
}

void ReadPciLineValues(CValueSource& source, CValueSource::Key key, int line, LineValues& values,
                       int& allSwitchStyles) {
    CString text;
    if (ReadLineText(source, key, LineValueName(line, "SwitchStyle"), text))
        values.m_switchStyle = LeadingNumber(text);
    ReadNumber4(source, key, "AllSwitchStyles", allSwitchStyles);
    if (ReadLineText(source, key, LineValueName(line, "LogicalTerminals"), text))
        values.m_terminalCount = TerminalCountOf(LeadingNumber(text));
    // When the value is absent, m_terminalCount still holds what the caller put there, so it is
    // limited again before it bounds the loop. A caller's 5 gives one pass, and t stays within the
    // two-element arrays.
    const int terminals = TerminalCountOf(values.m_terminalCount);
    for (int t = 0; t < terminals; ++t) {
        ReadLineText(source, key, TerminalValueName(line, t, "SPID"), values.m_spid[t]);
        ReadLineText(source, key, TerminalValueName(line, t, "SubAddress"), values.m_subAddress[t]);
        ReadLineText(source, key, TerminalValueName(line, t, "DN"), values.m_dn[t]);
        if (ReadLineText(source, key, TerminalValueName(line, t, "TEI"), text))
            values.m_tei[t] = LeadingNumber(text);
    }
}
