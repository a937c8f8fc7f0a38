// Every driver test starts from a reset simulation on a device handle of its own.
#pragma once
#include <gtest/gtest.h>

#include "DriverClient.h"

namespace driver_test {

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0u, client.OpenDevice()) << "the driver zavuderez is not running";
        ASSERT_EQ(0u, client.Reset());
    }

    // A session ready for messages: registered, first adapter open, TevGsmOpen answered.
    void OpenSession() { ASSERT_TRUE(client.OpenSession()); }

    // Sends a message on the test's session and returns its reply.
    Message Ask(const Message& message) {
        Message reply;
        EXPECT_EQ(0u, client.Exchange(message, reply));
        return reply;
    }

    DriverClient client;
};

}  // namespace driver_test
