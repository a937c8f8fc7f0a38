// The telephony provider registration over a "Providers" section held in memory.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "TapiProviders.h"

namespace {

using Keys = std::map<std::string, std::string>;

// The section as a map; reads beyond any file's size mean a loop that does not end.
class Section : public ProfileSection {
public:
    explicit Section(Keys keys) : keys(std::move(keys)) {}
    CString Read(const char* key, const char* fallback) override {
        // The throw turns a registration that would loop on a bad count into an ordinary test
        // failure, as the EXPECT_NO_THROW below catches it. The largest section here has eight
        // keys, so 1000 reads leave ample room.
        if (++reads > 1000) throw std::runtime_error("reads without end");
        auto found = keys.find(key);
        return found == keys.end() ? CString(fallback) : CString(found->second.c_str());
    }
    void Write(const char* key, const char* value) override { keys[key] = value; }

    Keys keys;
    int reads = 0;
};

// The IDs disagree with the count on purpose: 5 and 9 are stored, yet the cases below expect
// ProviderID2 to be 3 and NextProviderID 4. Both follow from the count of 2, not from the stored
// IDs.
const Keys kTwo = {{"NumProviders", "2"}, {"NextProviderID", "9"},
                   {"ProviderID0", "1"},  {"ProviderFilename0", "UNIMDM.TSP"},
                   {"ProviderID1", "5"},  {"ProviderFilename1", "kmddsp.tsp"}};

// Takes its keys by value, so kTwo stays as it is. A change can add or replace a key but not
// remove one.
Keys With(Keys keys, const Keys& changes) {
    for (const auto& [key, value] : changes) keys[key] = value;
    return keys;
}

}  // namespace

TEST(TapiProviders, AMalformedCountLeavesTheSectionAsItWas) {
    struct Case {
        const char* name;
        Keys keys;
    };
    // Count 3 fails because ProviderFilename2 is missing, and count 1 because slot 1 already holds
    // kmddsp.tsp, which a new entry would overwrite. 99999999999 would wrap to 1215752191 in 32
    // bits.
    const Case cases[] = {
        {"huge count", With(kTwo, {{"NumProviders", "2147483647"}})},
        {"count beyond what the file lists", With(kTwo, {{"NumProviders", "3"}})},
        {"negative count", With(kTwo, {{"NumProviders", "-3"}})},
        {"empty count", With(kTwo, {{"NumProviders", ""}})},
        {"count without digits", With(kTwo, {{"NumProviders", "two"}})},
        {"count short of the providers listed", With(kTwo, {{"NumProviders", "1"}})},
        {"count of more than 32 bits", With(kTwo, {{"NumProviders", "99999999999"}})},
    };
    for (const auto& c : cases) {
        Section section(c.keys);
        // Starts as true so that a call that throws fails the next check as well.
        bool entered = true;
        EXPECT_NO_THROW(entered = RegisterTapiProvider(section)) << c.name;
        EXPECT_FALSE(entered) << c.name;
        // Comparing the whole map also catches a registration that writes some keys before it
        // gives up.
        EXPECT_EQ(c.keys, section.keys) << c.name;
    }
}

TEST(TapiProviders, AWellFormedSectionGetsWanAsTheNextProvider) {
    struct Case {
        const char* name;
        Keys keys;
        bool entered;
        Keys after;
    };
    // The new provider takes the index equal to the old count: 2 gives the keys ending in 2, and 0
    // gives those ending in 0. "2 providers" counts as 2 and is replaced by a plain "3".
    const Case cases[] = {
        {"two providers", kTwo, true,
         With(kTwo, {{"ProviderID2", "3"},
                     {"ProviderFilename2", "wan.tsp"},
                     {"NumProviders", "3"},
                     {"NextProviderID", "4"}})},
        {"no providers",
         {{"NumProviders", "0"}},
         true,
         {{"ProviderID0", "1"},
          {"ProviderFilename0", "wan.tsp"},
          {"NumProviders", "1"},
          {"NextProviderID", "2"}}},
        {"the count's leading number", With(kTwo, {{"NumProviders", "2 providers"}}), true,
         With(kTwo, {{"ProviderID2", "3"},
                     {"ProviderFilename2", "wan.tsp"},
                     {"NumProviders", "3"},
                     {"NextProviderID", "4"}})},
        {"wan.tsp there in capitals", With(kTwo, {{"ProviderFilename1", "WAN.TSP"}}), false,
         With(kTwo, {{"ProviderFilename1", "WAN.TSP"}})},
        {"no count", {{"ProviderFilename0", "UNIMDM.TSP"}}, false, {{"ProviderFilename0", "UNIMDM.TSP"}}},
    };
    for (const auto& c : cases) {
        Section section(c.keys);
        EXPECT_EQ(c.entered, RegisterTapiProvider(section)) << c.name;
        EXPECT_EQ(c.after, section.keys) << c.name;
    }
}
