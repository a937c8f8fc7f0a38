#include "TapiProviders.h"

#include <climits>
#include <cstdlib>

namespace {

const char kProvider[] = "wan.tsp";
// What a read returns when the key is not there.
const char kMissing[] = "Bogus";

int LeadingNumber(const char* text) {
    long number = std::strtol(text, nullptr, 10);
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

CString Numbered(const char* key, int index) {
    CString name;
    name.Format("%s%d", key, index);
    return name;
}

void WriteNumber(ProfileSection& providers, const char* key, int number) {
    CString text;
    text.Format("%d", number);
    providers.Write(key, text);
}

}  // namespace

bool RegisterTapiProvider(ProfileSection& providers) {
    CString count = providers.Read("NumProviders", kMissing);
    if (count == kMissing) return false;
    const int n = LeadingNumber(count);
    for (int i = 0; i < n; ++i) {
        if (providers.Read(Numbered("ProviderFilename", i), kMissing).CompareNoCase(kProvider) == 0)
            return false;
    }
    // Provider n, with the identifier n + 1 whatever the next identifier was.
    WriteNumber(providers, Numbered("ProviderID", n), n + 1);
    providers.Write(Numbered("ProviderFilename", n), kProvider);
    WriteNumber(providers, "NumProviders", n + 1);
    WriteNumber(providers, "NextProviderID", n + 2);
    return true;
}
