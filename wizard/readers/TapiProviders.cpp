#include "TapiProviders.h"

#include <cctype>
#include <climits>

namespace {

const char kProvider[] = "wan.tsp";
// What a read returns when the key is not there.
const char kMissing[] = "Bogus";

// The count's leading decimal number; false when the text does not begin with one (empty, a sign
// or no digits) or when it is too large for the two numbers written after it (n + 1, n + 2).
bool ProviderCount(const char* text, int& count) {
    while (*text == ' ' || *text == '\t') ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    long long number = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        number = number * 10 + (*text - '0');
        if (number > INT_MAX - 2) return false;
    }
    count = static_cast<int>(number);
    return true;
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
    // A count that is no number of providers, or that does not match the providers the section
    // lists, leaves the file as it is: entering wan.tsp there would lose a provider or write
    // nonsense.
    int n = 0;
    if (!ProviderCount(count, n)) return false;
    for (int i = 0; i < n; ++i) {
        CString file = providers.Read(Numbered("ProviderFilename", i), kMissing);
        if (file.CompareNoCase(kProvider) == 0) return false;
        if (file == kMissing) return false;  // fewer providers than counted
    }
    if (providers.Read(Numbered("ProviderFilename", n), kMissing) != kMissing)
        return false;  // more than counted
    // Provider n, with the identifier n + 1 whatever the next identifier was.
    WriteNumber(providers, Numbered("ProviderID", n), n + 1);
    providers.Write(Numbered("ProviderFilename", n), kProvider);
    WriteNumber(providers, "NumProviders", n + 1);
    WriteNumber(providers, "NextProviderID", n + 2);
    return true;
}
