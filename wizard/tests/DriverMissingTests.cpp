// The adapter when the driver is not there: the device cannot be opened, and what the user is
// told depends on the platform's minor version (Windows 95: the open's own error; 98: always 6).
#include <gtest/gtest.h>

#include "HalvexBriCfgApp.h"
#include "MessagePump.h"
#include "MessageBoxResponder.h"
#include "TestAdapter.h"

using namespace wizard_test;

namespace {

// Stops the simulated driver, as if it had never been installed; FALSE if it would not stop.
bool StopDriver() {
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    SC_HANDLE service = manager ? OpenServiceA(manager, "zavuderez", SERVICE_ALL_ACCESS) : nullptr;
    SERVICE_STATUS status = {};
    bool stopped = service && ControlService(service, SERVICE_CONTROL_STOP, &status) &&
                   support::PumpUntil([&] {
                       return QueryServiceStatus(service, &status) && status.dwCurrentState == SERVICE_STOPPED;
                   }, 10000);
    if (service) CloseServiceHandle(service);
    if (manager) CloseServiceHandle(manager);
    return stopped && GetFileAttributesA("\\\\.\\ZAVUDEREZ.VXD") == INVALID_FILE_ATTRIBUTES;
}

DWORD MinorVersion() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version.dwMinorVersion;
}

}  // namespace

TEST(DriverMissing, TheAdapterSaysWhyItHasNoSession) {
    ASSERT_EQ(MACHINE_WINDOWS == 98 ? 10u : 0u, MinorVersion()) << "the machine's Windows version";
    ASSERT_TRUE(StopDriver());
    // Windows 95 reports the open's error (2: no such device), 98 always 6.
    const char* expected = MinorVersion() >= 10 ? "Cannot open communication with the driver."
                                                : "Cannot register with the driver.";
    support::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    TestAdapter adapter;
    adapter.StartSession();
    EXPECT_FALSE(adapter.m_sessionOpen);
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ(expected, boxes.Seen()[0].text);
    EXPECT_EQ("Error", boxes.Seen()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), boxes.Seen()[0].icon);
    CString errorText;
    EXPECT_EQ(3, adapter.GetLineSummary(errorText, 2, 5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
        << "without a session the status is unknown";
}
