// Arbitrary text as the "Providers" section of telephon.ini, one "key=value" a line, held in
// memory as the private-profile calls see a file: keys without regard to case, the first of two
// equal keys wins, a value read is at most 255 characters. The registration must either leave
// the section as it was or enter wan.tsp exactly as the next provider, and end in as many reads
// as the section has keys.
#include <strings.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Require.h"
#include "TapiProviders.h"

namespace {

struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }
};
using Keys = std::map<std::string, std::string, NoCase>;

class Section : public ProfileSection {
public:
    explicit Section(Keys keys) : keys(std::move(keys)) {}
    CString Read(const char* key, const char* fallback) override {
        ++reads;
        auto found = keys.find(key);
        return found == keys.end() ? CString(fallback) : CString(found->second.substr(0, 255).c_str());
    }
    void Write(const char* key, const char* value) override {
        keys[key] = value;
        writes.emplace_back(key, value);
    }

    Keys keys;
    std::vector<std::pair<std::string, std::string>> writes;
    size_t reads = 0;
};

std::string Numbered(const char* key, long long index) {
    return key + std::to_string(index);
}

const std::string* Find(const Keys& keys, const std::string& key) {
    auto found = keys.find(key);
    return found == keys.end() ? nullptr : &found->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Keys before;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const size_t equals = line.find('=');
        // Keys and values as a profile file can hold them: no zero bytes.
        if (equals != std::string::npos && line.find('\0') == std::string::npos)
            before.emplace(line.substr(0, equals), line.substr(equals + 1));
        start = end + 1;
    }

    Section section(before);
    const bool entered = RegisterTapiProvider(section);
    Require(section.reads <= before.size() + 2, "no more reads than the section has keys");

    // What the section allows: a count that is a number of providers, exactly that many providers
    // listed before a free slot, none of them wan.tsp.
    const std::string* count = Find(before, "NumProviders");
    bool allowed = false;
    long long n = -1;
    if (count) {
        const std::string shown = count->substr(0, 255);
        size_t i = shown.find_first_not_of(" \t");
        if (i != std::string::npos && std::isdigit(static_cast<unsigned char>(shown[i]))) {
            n = 0;
            for (; i < shown.size() && std::isdigit(static_cast<unsigned char>(shown[i])) && n <= INT_MAX;
                 ++i)
                n = n * 10 + (shown[i] - '0');
        }
        allowed = n >= 0 && n <= INT_MAX - 2 && n <= static_cast<long long>(before.size());
        for (long long p = 0; allowed && p < n; ++p) {
            const std::string* file = Find(before, Numbered("ProviderFilename", p));
            allowed = file && strcasecmp(file->substr(0, 255).c_str(), "wan.tsp") != 0 &&
                      file->substr(0, 255) != "Bogus";
        }
        // A value reading "Bogus" cannot be told from a missing key, by the wizard as by this check.
        if (allowed) {
            const std::string* taken = Find(before, Numbered("ProviderFilename", n));
            allowed = !taken || taken->substr(0, 255) == "Bogus";
        }
        if (*count == "Bogus") allowed = false;  // reads as a missing key
    }
    Require(entered == allowed, "wan.tsp entered exactly when the section allows it");

    if (!entered) {
        Require(section.writes.empty() && section.keys == before, "the section left as it was");
        return 0;
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {Numbered("ProviderID", n), std::to_string(n + 1)},
        {Numbered("ProviderFilename", n), "wan.tsp"},
        {"NumProviders", std::to_string(n + 1)},
        {"NextProviderID", std::to_string(n + 2)},
    };
    Require(section.writes == expected, "the four keys written in order");
    Keys after = before;
    for (const auto& [key, value] : expected) after[key] = value;
    Require(section.keys == after, "nothing else changed");
    return 0;
}
