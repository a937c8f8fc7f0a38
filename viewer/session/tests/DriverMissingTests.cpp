// Opening with the driver absent: the status library cannot reach it.
#include "MessagePump.h"
#include "TempFolder.h"
#include "TestSession.h"

#include "CWinApp.h"

#include <gtest/gtest.h>

namespace {

// Stops the simulated driver, as if it had never been installed; FALSE if it would not stop.
bool StopDriver() {
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    SC_HANDLE service = manager ? OpenServiceA(manager, "zavuderez", SERVICE_ALL_ACCESS) : nullptr;
    SERVICE_STATUS status = {};
    // ControlService only passes the stop request on, so the state is then polled until it reads
    // SERVICE_STOPPED. A handle that did not open, or a service already stopped, ends the && chain
    // early and gives false.
    const bool stopped =
        service && ControlService(service, SERVICE_CONTROL_STOP, &status) &&
        support::PumpUntil([&] {
            return QueryServiceStatus(service, &status) && status.dwCurrentState == SERVICE_STOPPED;
        }, 10000);
    if (service) CloseServiceHandle(service);
    if (manager) CloseServiceHandle(manager);
    // The stopped state alone is not enough: the device name must be gone too, or an open by that
    // name could still succeed.
    return stopped && GetFileAttributesA("\\\\.\\ZAVUDEREZ") == INVALID_FILE_ATTRIBUTES;
}

TEST(DriverMissing, CannotOpenCommunicationWithTheDriver) {
    CWinApp app{"Lumaro"};
    support::TempFolder folder;
    char szDirectory[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, szDirectory);
    SetCurrentDirectoryA(folder.Path().c_str());
    ASSERT_TRUE(StopDriver());
    {
        // The inner block destroys the session before the current directory changes back and the
        // temporary folder goes out of scope.
        TestSession session;
        CString strError;
        EXPECT_FALSE(session.RegisterAndOpen(strError));
        EXPECT_STREQ("Cannot open communication with the driver.", strError);
        EXPECT_FALSE(session.IsOpen());
        EXPECT_TRUE(session.log.m_hFile != CFile::hFileNull) << "the trace log was created first";
    }
    SetCurrentDirectoryA(szDirectory);
}

}  // namespace
