/*
 * Checks the uninstaller's removal rows and its progress arithmetic without starting the program
 * or touching the registry or disk. RemovalRows builds the ordered list for a bus, and the tests
 * look at its order, its firmware rows and the rows marked for the next restart. The progress test
 * then replays the marked rows through ProgressAfterStep, as a run would, to find the step at
 * which the bar is full.
 */
#include <gtest/gtest.h>

#include <string>

#include "RemovalList.h"

namespace {
int StepRows(const std::vector<RemovalRow>& rows) {
    int steps = 0;
    for (const auto& row : rows) steps += row.stepAfter;
    return steps;
}

// Stops at the end of the list, so a list that is too short gives a shorter string and a failed
// comparison, not a read out of range.
std::string Names(const std::vector<RemovalRow>& rows, size_t from, size_t count) {
    std::string names;
    // A null name marks the INF copy, whose file name depends on the adapter.
    for (size_t i = from; i < from + count && i < rows.size(); ++i)
        names += std::string(rows[i].name ? rows[i].name : "<inf copy>") + ";";
    return names;
}
}  // namespace

TEST(RemovalList, PutsTheBusFirmwareAfterTheDrivers) {
    auto none = RemovalRows(RemovalBus::None);
    auto pcmcia = RemovalRows(RemovalBus::Pcmcia);
    auto pci = RemovalRows(RemovalBus::Pci);
    ASSERT_EQ(none.size(), 28u);
    ASSERT_EQ(pcmcia.size(), 31u);
    ASSERT_EQ(pci.size(), 31u);
    // Without a bus hxcvpci.dll has index 23; with one, three firmware rows take 23 to 25 and move
    // it to 26, hence 31 rows instead of 28.
    EXPECT_EQ(Names(none, 20, 4), "zavuderez.vxd;halvexcbri.sys;TevInst.dll;hxcvpci.dll;");
    EXPECT_EQ(Names(pcmcia, 23, 4), "hxbripcieurost.bin;hxbripcinast.bin;hxbripcinau.bin;hxcvpci.dll;");
    EXPECT_EQ(Names(pci, 23, 4), "70431906.bin;70431907.bin;CV-PCI-U.bin;hxcvpci.dll;");
    // The INF copy comes first, twice; the utility's rename comes last.
    EXPECT_EQ(Names(none, 0, 3), "<inf copy>;<inf copy>;tevcvondo.inf;");
    EXPECT_EQ(none.back().action, RemovalAction::RenameUtility);
    EXPECT_STREQ(none.back().name, "mssolwen.exe");
    EXPECT_STREQ(none.back().newName, "solwen.exe");
}

TEST(RemovalList, SchedulesOnlyKelvorAndTheProgramFolderForTheNextStart) {
    std::string atRestart;
    for (const auto& row : RemovalRows(RemovalBus::Pci))
        if (row.atRestartOnFailure) atRestart += std::string(row.name) + ";";
    EXPECT_EQ(atRestart, "Kelvor.exe;Corvanta;");
}

struct ProgressCase {
    RemovalBus bus;
    int steps;
    int fullAtStep;
};
const ProgressCase kProgressCases[] = {
    {RemovalBus::None, 27, 25},
    {RemovalBus::Pcmcia, 30, 25},
    {RemovalBus::Pci, 30, 25},
};

TEST(RemovalList, FillsTheProgressBarAndNeverWrapsIt) {
    for (const auto& c : kProgressCases) {
        SCOPED_TRACE(static_cast<int>(c.bus));
        auto rows = RemovalRows(c.bus);
        // One step before the first row, one after each marked row.
        EXPECT_EQ(1 + StepRows(rows), c.steps);
        int position = ProgressAfterStep(0);
        // Counting starts at 1 for the step before the first row; fullAt stays 0 until the bar is
        // full.
        int step = 1, fullAt = position == kProgressUpper ? 1 : 0;
        for (const auto& row : rows) {
            if (!row.stepAfter) continue;
            position = ProgressAfterStep(position);
            ++step;
            EXPECT_LE(position, kProgressUpper);
            // Keeps the first full step only: 25 steps of 4 reach 100, and the later ones leave it
            // there.
            if (!fullAt && position == kProgressUpper) fullAt = step;
        }
        EXPECT_EQ(position, kProgressUpper);
        EXPECT_EQ(fullAt, c.fullAtStep);
    }
}

TEST(RemovalList, ProgressStepStopsAtTheUpperEnd) {
    EXPECT_EQ(ProgressAfterStep(0), 4);
    EXPECT_EQ(ProgressAfterStep(95), 99);
    // 97 + 4 would be 101, so the step is cut to 100.
    EXPECT_EQ(ProgressAfterStep(97), 100);
    EXPECT_EQ(ProgressAfterStep(100), 100);
}
