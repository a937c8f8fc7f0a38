// The serial-port probe on a machine without any serial port.
#include <gtest/gtest.h>

#include <windows.h>

#include "BriComPortProbe.h"

// First makes sure that opening COM1 to COM4 fails with file not found, then expects the scan to
// return an empty string, the getters to give their failure texts and m_found to be 0.
TEST(ComPortProbe, NoPortAtAll) {
    for (const char* port : {"COM1", "COM2", "COM3", "COM4"}) {
        HANDLE h = CreateFileA(port, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_EQ(INVALID_HANDLE_VALUE, h) << port << " exists";
        ASSERT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError()) << port;
    }
    CBriComPortProbe probe;
    EXPECT_STREQ("", probe.ScanPorts());
    EXPECT_STREQ("Unable to detect COM port", probe.GetPortName());
    EXPECT_STREQ("Unable to obtain firmware version", probe.GetFirmwareText());
    EXPECT_EQ(0u, probe.m_found);
}
