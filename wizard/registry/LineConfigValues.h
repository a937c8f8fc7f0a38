// The PCI line's reading of LineConfigValues: the dotted values "Line<N>.<leaf>" and
// "Line<N>.LTerm<T>.<leaf>" of one line, numbers as decimal texts, every text into 128 bytes.
#pragma once
#include "LineValues.h"
#include "ValueSource.h"

// Names of the dotted line values: "Line0.SwitchStyle", "Line0.LTerm1.SPID".
CString LineValueName(int line, const char* leaf);
CString TerminalValueName(int line, int terminal, const char* leaf);

// The wizard's text values: of any type, into a buffer of 128 bytes.
bool ReadLineText(CValueSource& source, CValueSource::Key key, const char* name, CString& value);

// Reads line `line` from `key`: "SwitchStyle", "AllSwitchStyles" (4 bytes), "LogicalTerminals",
// then SPID, SubAddress, DN and TEI of terminal 1, and of terminal 2 when the count read is 2.
// What is absent, or longer than its buffer, keeps its value.
void ReadPciLineValues(CValueSource& source, CValueSource::Key key, int line, LineValues& values,
                       int& allSwitchStyles);
