// Reads a shell link file back through the shell-link interface, as the Start menu would.
#pragma once
#include <string>

namespace wizard_test {

struct LinkSeen {
    bool loaded = false;
    std::string target;
    std::string description;
};

LinkSeen ReadLink(const std::string& file);

}  // namespace wizard_test
