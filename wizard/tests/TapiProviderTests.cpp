// The telephony provider registration against telephon.ini files of the cases that matter.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "TapiProvider.h"
#include "TempFolder.h"

namespace {

// Reads through the same Windows profile functions that programs use for such files. The default
// "(none)" tells a missing key from one with an empty value.
std::string Key(const std::string& ini, const char* key) {
    char text[256] = {};
    GetPrivateProfileStringA("Providers", key, "(none)", text, sizeof text, ini.c_str());
    return text;
}

struct UnchangedCase {
    const char* name;
    const char* content;  // nullptr: no file at all
};
// The first three rows lack something that the registration needs; the last already has the
// provider, and its capitals show that file names are compared without regard to case.
const UnchangedCase kUnchanged[] = {
    {"no file", nullptr},
    {"no Providers section", "[Locations]\r\nCurrentLocation=1,1\r\n"},
    {"no NumProviders key", "[Providers]\r\nProviderFilename0=UNIMDM.TSP\r\n"},
    {"wan.tsp already there in capitals",
     "[Providers]\r\nNumProviders=2\r\nNextProviderID=3\r\nProviderID0=1\r\nProviderFilename0=UNIMDM.TSP\r\n"
     "ProviderID1=2\r\nProviderFilename1=WAN.TSP\r\n"},
};

}  // namespace

TEST(TapiProvider, LeavesTheFileAloneWhenThereIsNothingToDo) {
    for (const auto& c : kUnchanged) {
        support::TempFolder folder;
        // The path must be complete, because the profile functions look for a bare file name in
        // the Windows directory.
        const std::string ini = folder.File("telephon.ini");
        if (c.content) {
            ASSERT_TRUE(support::WriteFile(ini, c.content)) << c.name;
        }
        int restart = 0;
        RegisterTapiProvider(ini.c_str(), restart);
        EXPECT_EQ(0, restart) << c.name;
        std::string after;
        if (c.content) {
            ASSERT_TRUE(support::ReadFile(ini, after)) << c.name;
            EXPECT_EQ(c.content, after) << c.name;
        } else {
            // Writing a profile key creates a missing file, so its absence shows that nothing was
            // written.
            EXPECT_FALSE(support::FileExists(ini)) << c.name;
        }
    }
}

TEST(TapiProvider, AddsWanAsTheNextProviderWhateverTheNextIdentifierWas) {
    support::TempFolder folder;
    const std::string ini = folder.File("telephon.ini");
    // Providers are numbered from 0, so with NumProviders=2 the new one gets index 2. Its
    // identifier is 2 + 1 = 3, not the 9 found in the file; afterwards NumProviders is 3 and
    // NextProviderID is 4.
    ASSERT_TRUE(support::WriteFile(ini,
                                   "[Providers]\r\nNumProviders=2\r\nNextProviderID=9\r\nProviderID0=1\r\n"
                                   "ProviderFilename0=UNIMDM.TSP\r\nProviderID1=5\r\nProviderFilename1=kmddsp.tsp\r\n"));
    int restart = 0;
    RegisterTapiProvider(ini.c_str(), restart);
    EXPECT_EQ(1, restart);
    EXPECT_EQ("3", Key(ini, "ProviderID2"));
    EXPECT_EQ("wan.tsp", Key(ini, "ProviderFilename2"));
    EXPECT_EQ("3", Key(ini, "NumProviders"));
    EXPECT_EQ("4", Key(ini, "NextProviderID"));
    // The providers before it stay as they were, and a second run finds it.
    EXPECT_EQ("UNIMDM.TSP", Key(ini, "ProviderFilename0"));
    EXPECT_EQ("5", Key(ini, "ProviderID1"));
    std::string before, after;
    ASSERT_TRUE(support::ReadFile(ini, before));
    // Cleared so that a 1 found afterwards could only come from the second run.
    restart = 0;
    RegisterTapiProvider(ini.c_str(), restart);
    ASSERT_TRUE(support::ReadFile(ini, after));
    EXPECT_EQ(0, restart);
    EXPECT_EQ(before, after);
}

TEST(TapiProvider, TheFileIsTheWindowsDirectorysOwn) {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    EXPECT_EQ(std::string(windows) + "\\telephon.ini", static_cast<const char*>(TelephonyIniPath()));
}

TEST(TapiProvider, AMalformedCountLeavesTheFileAsItWasWithoutARestart) {
    const char* const counts[] = {"2147483647", "-3", "", "3"};
    for (const char* count : counts) {
        support::TempFolder folder;
        const std::string ini = folder.File("telephon.ini");
        const std::string content = std::string("[Providers]\r\nNumProviders=") + count +
                                    "\r\nNextProviderID=3\r\nProviderID0=1\r\nProviderFilename0=UNIMDM.TSP\r\n"
                                    "ProviderID1=2\r\nProviderFilename1=kmddsp.tsp\r\n";
        ASSERT_TRUE(support::WriteFile(ini, content)) << count;
        int restart = 0;
        RegisterTapiProvider(ini.c_str(), restart);
        EXPECT_EQ(0, restart) << count;
        std::string after;
        ASSERT_TRUE(support::ReadFile(ini, after)) << count;
        EXPECT_EQ(content, after) << count;
    }
}
