// The configuration report's header: title, date, user, machine, system version and the inventory
// of the maker's installed drivers.
#pragma once
#include <ostream>

// `caption` is the configuration dialog's caption, the report's title.
void WriteReportHeader(std::ostream& report, const char* caption);
