// A device document's new trace log: the search for the first free name in the current
// directory, the header from the local date and time, and how the open log shares itself.
#include "StoreTestSupport.h"

#include "CWinApp.h"
#include "MessageBoxResponder.h"
#include "NewTraceLog.h"
#include "TempFolder.h"
#include "TraceLogFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum class Existing { Free, InUse };

struct SearchCase {
    const char* pszName;
    std::vector<std::pair<const char*, Existing>> files;  // present before the search
    const char* pszExpected;
};

const SearchCase kSearchCases[] = {
    {"empty directory", {}, "trc0000.log"},
    {"two free logs", {{"trc0000.log", Existing::Free}, {"trc0001.log", Existing::Free}}, "trc0002.log"},
    {"a log in use", {{"trc0000.log", Existing::InUse}}, "trc0001.log"},
    {"the first gap",
     {{"trc0000.log", Existing::Free}, {"trc0001.log", Existing::InUse}, {"trc0003.log", Existing::Free}},
     "trc0002.log"},
};

TraceLogTime LogTime(const SYSTEMTIME& t) {
    return TraceLogTime{t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute, t.wSecond};
}

class NewTraceLog : public testing::Test {
protected:
    // A box that a case does not expect fails it at once instead of waiting for a click.
    support::MessageBoxResponder m_boxes;
    CWinApp m_app{"Lumaro"};
    support::TempFolder m_folder;
    CurrentDirectory m_directory{m_folder.Path()};
};

TEST_F(NewTraceLog, TakesTheFirstNameThatIsNeitherFreeNorInUse) {
    for (const SearchCase& c : kSearchCases) {
        SCOPED_TRACE(c.pszName);
        support::TempFolder folder;
        CurrentDirectory directory(folder.Path());
        std::vector<std::unique_ptr<CFile>> holders;  // other programs' handles on logs in use
        for (const auto& [pszFile, existing] : c.files) {
            ASSERT_TRUE(WriteBytes(folder.File(pszFile), LogHeader()));
            if (existing == Existing::InUse) {
                holders.push_back(std::make_unique<CFile>());
                ASSERT_TRUE(holders.back()->Open(pszFile, CFile::modeWrite | CFile::shareDenyWrite));
            }
        }
        CFile log;
        ASSERT_TRUE(CreateTraceLogFile(log));
        EXPECT_EQ(Text(log.GetFilePath()), folder.File(c.pszExpected));
        log.Close();
        // The logs that were there are as they were.
        for (const auto& [pszFile, existing] : c.files) {
            Bytes bytes;
            ASSERT_TRUE(ReadBytes(folder.File(pszFile), bytes));
            EXPECT_EQ(bytes, LogHeader()) << pszFile;
        }
    }
}

TEST_F(NewTraceLog, WritesTheHeaderOfTheLocalDateAndTime) {
    SYSTEMTIME before = {};
    GetLocalTime(&before);
    CFile log;
    ASSERT_TRUE(CreateTraceLogFile(log));
    SYSTEMTIME after = {};
    GetLocalTime(&after);
    EXPECT_EQ(log.GetLength(), 52u);
    log.Close();
    Bytes bytes;
    ASSERT_TRUE(ReadBytes(m_folder.File("trc0000.log"), bytes));
    const auto early = BuildTraceFileHeader(LogTime(before));
    const auto late = BuildTraceFileHeader(LogTime(after));
    EXPECT_TRUE(bytes == Bytes(early.begin(), early.end()) || bytes == Bytes(late.begin(), late.end()))
        << std::string(bytes.begin(), bytes.end());
}

TEST_F(NewTraceLog, TheOpenLogAdmitsReadersButNoOtherWriter) {
    CFile log;
    ASSERT_TRUE(CreateTraceLogFile(log));
    CFile other;
    EXPECT_FALSE(other.Open("trc0000.log", CFile::modeWrite | CFile::shareDenyNone));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // The capture thread's way in.
    EXPECT_TRUE(other.Open("trc0000.log", CFile::modeRead | CFile::shareDenyNone));
    other.Close();
    // The loader of saved logs wants it to itself.
    EXPECT_FALSE(other.Open("trc0000.log", CFile::modeRead | CFile::shareExclusive));
}

TEST_F(NewTraceLog, ANameThatCannotBeOpenedEndsTheSearchAndTheCreationFails) {
    // A folder of that name opens for writing no more than a read-only file would (which the
    // test cannot make when it runs with a superuser's rights).
    ASSERT_TRUE(CreateDirectoryA(m_folder.File("trc0000.log").c_str(), nullptr));
    m_boxes.Answer(IDOK);
    CFile log;
    EXPECT_FALSE(CreateTraceLogFile(log));
    EXPECT_EQ(log.m_hFile, CFile::hFileNull);
    ASSERT_EQ(m_boxes.Seen().size(), 1u);
    EXPECT_EQ(m_boxes.Seen()[0].text, "Error opening trace log file");
    EXPECT_EQ(m_boxes.Seen()[0].caption, "Lumaro");
    EXPECT_EQ(m_boxes.Seen()[0].icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_FALSE(support::FileExists(m_folder.File("trc0001.log")));
}

}  // namespace
