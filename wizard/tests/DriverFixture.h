// Every driver test: a reset simulation, an adapter whose session is open, message boxes watched,
// and a short request time-out (the tests of the real wait set the program's own back).
#pragma once
#include <gtest/gtest.h>

#include "HalvexBriCfgApp.h"
#include "LineStatus.h"
#include "MessageBoxResponder.h"
#include "SimDriver.h"
#include "TestAdapter.h"
#include "TevDriver.h"

namespace wizard_test {

constexpr DWORD kShortTimeout = 300;

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.IsOpen()) << "the driver zavuderez is not running";
        ASSERT_EQ(0u, sim.Reset());
        programTimeout = TevRequestTimeout();
        TevSetRequestTimeout(kShortTimeout);
    }
    void TearDown() override { TevSetRequestTimeout(programTimeout); }

    // Opens the adapter's session, then clears the driver's log so that a test sees its own.
    void OpenSession() {
        adapter.StartSession();
        ASSERT_TRUE(adapter.m_sessionOpen);
        ASSERT_EQ(0u, sim.Reset());
    }
    // The session was torn down: nothing registered any more, and the adapter knows.
    void ExpectTornDown() {
        EXPECT_FALSE(adapter.m_sessionOpen);
        EXPECT_EQ(0u, sim.Status().sessions);
        EXPECT_EQ(0u, TevOutstandingRequests()) << "timed-out requests released after the teardown";
    }
    void ExpectSessionKept() {
        EXPECT_TRUE(adapter.m_sessionOpen);
        EXPECT_EQ(1u, sim.Status().sessions);
    }
    // The time-out boxes: the application's message box, captioned with its name (without a
    // title string, the executable's), OK only.
    void ExpectTimeoutBoxes(size_t count) {
        ASSERT_EQ(count, boxes.Seen().size());
        for (const auto& box : boxes.Seen()) {
            EXPECT_EQ("Communication cannot be established with the device (time out error).", box.text);
            EXPECT_EQ("wizard_driver_tests", box.caption);
            EXPECT_STREQ("wizard_driver_tests", WizardApp().m_pszAppName);
            EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), box.icon);
            EXPECT_EQ(std::vector<int>{IDOK}, box.buttons);
        }
    }

    DWORD programTimeout = 0;  // the program's own request time-out
    SimDriver sim;
    support::MessageBoxResponder boxes;
    TestAdapter adapter;
};

}  // namespace wizard_test
