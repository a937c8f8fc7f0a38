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

// The number of logical terminals that a stored count gives: 2 for 2, else 1, as the pages and
// the apply sequence take any other count; the call query asks the driver about every link of
// the count, so an out-of-range one must not reach it.
int TerminalCountOf(int stored);

// Reads line `line` from `key`: "SwitchStyle", "AllSwitchStyles" (4 bytes), "LogicalTerminals",
// then SPID, SubAddress, DN and TEI of terminal 1, and of terminal 2 when the count read is 2.
// What is absent, or longer than its buffer, keeps its value.
void ReadPciLineValues(CValueSource& source, CValueSource::Key key, int line, LineValues& values,
                       int& allSwitchStyles);
