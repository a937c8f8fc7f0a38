// The texts of the data-link (layer 2) and layer 3 states that the library reports.
#pragma once

namespace statuslib {

const char* L2LinkStateText(int state);
const char* L3LinkStateText(int state);

}  // namespace statuslib
