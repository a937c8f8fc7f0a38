// The serial-port probe against the PC Card's modem stand-in (outside/modem), which this test's
// machine has on COM1 and COM2; COM3 and COM4 do not exist. Each case steers the modems through
// their settings files, which the responders read again for every command.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "BriComPortProbe.h"
#include "TempFolder.h"

namespace {

// The error of opening a serial port as the probe opens it; 0 when it opens (it is closed again).
DWORD OpenError(const char* port) {
    HANDLE h = CreateFileA(port, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError();
    CloseHandle(h);
    return 0;
}

// A serial port that nobody holds open and that reports its port state.
bool PortWorks(const char* port) {
    HANDLE h = CreateFileA(port, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DCB state = {};
    state.DCBlength = sizeof state;
    const bool works = GetCommState(h, &state);
    CloseHandle(h);
    return works;
}

// Reads away what a modem still sends of an earlier reply, so that the next probe hears only its
// own: reads until one brings nothing within 300 ms.
void Drain(const char* port) {
    HANDLE h = CreateFileA(port, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h) << port;
    COMMTIMEOUTS timeouts = {MAXDWORD, 0, 300, 0, 0};
    SetCommTimeouts(h, &timeouts);
    char buffer[1024];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    }
    CloseHandle(h);
}

// The settings of the modem on one port, for the life of the object, and what it heard: the
// settings ask it to log every command to a file beside them.
class ModemSettings {
public:
    ModemSettings(const std::string& port, const std::string& settings)
        : m_file("C:\\modem\\modem-" + port + ".txt"), m_log("C:\\modem\\heard-" + port + ".log") {
        DeleteFileA(m_log.c_str());
        m_written = support::WriteFile(m_file, settings + "log=heard-" + port + ".log\n");
    }
    ~ModemSettings() {
        DeleteFileA(m_file.c_str());
        DeleteFileA(m_log.c_str());
    }
    ModemSettings(const ModemSettings&) = delete;
    ModemSettings& operator=(const ModemSettings&) = delete;

    bool Written() const { return m_written; }
    // The commands heard, one a line; empty when none.
    std::string Heard() const {
        std::string commands;
        return support::ReadFile(m_log, commands) ? commands : std::string();
    }

private:
    std::string m_file, m_log;
    bool m_written = false;
};

TEST(ComPortProbe, FindsTheModemOnComTwoAndStopsThere) {
    ModemSettings com2("COM2", ""), com1("COM1", "");
    ASSERT_TRUE(com2.Written() && com1.Written());
    ASSERT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), OpenError("COM4"));
    ASSERT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), OpenError("COM3"));
    ASSERT_TRUE(PortWorks("COM2"));
    ASSERT_TRUE(PortWorks("COM1"));

    CBriComPortProbe probe;
    EXPECT_STREQ("", probe.GetPortName());
    EXPECT_STREQ("COM2", probe.ScanPorts());
    EXPECT_STREQ("COM2", probe.GetPortName());
    EXPECT_STREQ("Part No. 70431-0101 Rev C", probe.GetFirmwareText());
    EXPECT_EQ(1u, probe.m_found);
    EXPECT_EQ("ATQ0V1\nATI3\n", com2.Heard());
    EXPECT_EQ("", com1.Heard()) << "the scan went on past COM2";
    EXPECT_TRUE(PortWorks("COM2")) << "the probe left the port open";
    // The port as the probe configured it.
    EXPECT_EQ(115200u, probe.m_portState.BaudRate);
    EXPECT_EQ(8, probe.m_portState.ByteSize);
    EXPECT_EQ(NOPARITY, probe.m_portState.Parity);
    EXPECT_EQ(ONESTOPBIT, probe.m_portState.StopBits);
    EXPECT_TRUE(probe.m_portState.fOutxCtsFlow);
}

TEST(ComPortProbe, ReplyWithoutPartNumberStillFindsThePort) {
    ModemSettings com2("COM2", "partno=\n");
    ASSERT_TRUE(com2.Written());
    CBriComPortProbe probe;
    EXPECT_STREQ("COM2", probe.ScanPorts());
    EXPECT_STREQ("Unable to obtain firmware version", probe.GetFirmwareText());
    EXPECT_EQ(1u, probe.m_found);
}

TEST(ComPortProbe, ModemThatNeverSaysOkIsReadFourTimesPerReply) {
    // Without "OK" each reply is what its four reads collected, each read bounded by the
    // time-outs (1 ms for each of the 1024 bytes asked for).
    ModemSettings com2("COM2", "ok=0\npartno=Part No. 123\n");
    ASSERT_TRUE(com2.Written());
    CBriComPortProbe probe;
    const DWORD start = GetTickCount();
    EXPECT_STREQ("COM2", probe.ScanPorts());
    EXPECT_STREQ("Part No. 123", probe.GetFirmwareText());
    EXPECT_GE(GetTickCount() - start, 4 * 1000u) << "each reply ended only after its fourth read";
    EXPECT_EQ("ATQ0V1\nATI3\n", com2.Heard());
}

// Replies that the reads cut short. A read takes at most 1024 characters, so filler before the
// identification line decides which read brings it: with 3500 characters the fourth, with 4100
// the fifth, which is never made; a reply of more than 16384 characters is not read past that
// either. When COM2 is not recognised the scan goes on and finds the modem on COM1.
struct ReplyCase {
    const char* name;
    const char* com2;
    const char* port;
    const char* firmware;
};
const ReplyCase kReplies[] = {
    {"never OK, identification in the fourth read", "ok=0\npad=3500\n", "COM2", "Part No. 70431-0101 Rev C"},
    {"never OK, identification in the fifth read", "ok=0\npad=4100\n", "COM1", "Part No. 70431-0101 Rev C"},
    {"identification in the fifth read before OK", "pad=4100\n", "COM1", "Part No. 70431-0101 Rev C"},
    {"more than 16384 characters", "pad=17000\npartno=Part No. 1\n", "COM1", "Part No. 70431-0101 Rev C"},
    {"part number at the very end", "ok=0\npartno=Part No. 123\npartnoeol=0\n", "COM2", "Part No. 123"},
};

TEST(ComPortProbe, RepliesEndAfterTheFourthRead) {
    for (const auto& c : kReplies) {
        SCOPED_TRACE(c.name);
        ModemSettings com2("COM2", c.com2), com1("COM1", "");
        ASSERT_TRUE(com2.Written() && com1.Written());
        CBriComPortProbe probe;
        EXPECT_STREQ(c.port, probe.ScanPorts());
        EXPECT_STREQ(c.firmware, probe.GetFirmwareText());
        EXPECT_EQ("ATQ0V1\nATI3\n", com2.Heard());
        EXPECT_TRUE(PortWorks("COM2") && PortWorks("COM1")) << "a probe left its port open";
        Drain("COM2");
    }
}

// Modems that both ports have, and that are not the card's: the scan finds nothing.
struct NotTheCardCase {
    const char* name;
    const char* settings;
};
const NotTheCardCase kNotTheCard[] = {
    {"another product", "product=Generic 56k Modem\n"},
    {"a silent modem", "silent=1\n"},
};

TEST(ComPortProbe, ModemsThatAreNotTheCardAreNotFound) {
    for (const auto& c : kNotTheCard) {
        SCOPED_TRACE(c.name);
        ModemSettings com2("COM2", c.settings), com1("COM1", c.settings);
        ASSERT_TRUE(com2.Written() && com1.Written());
        CBriComPortProbe probe;
        EXPECT_STREQ("", probe.ScanPorts());
        EXPECT_STREQ("Unable to detect COM port", probe.GetPortName());
        EXPECT_STREQ("Unable to obtain firmware version", probe.GetFirmwareText());
        EXPECT_EQ(0u, probe.m_found);
        EXPECT_EQ("ATQ0V1\nATI3\n", com2.Heard());
        EXPECT_EQ("ATQ0V1\nATI3\n", com1.Heard());
        EXPECT_TRUE(PortWorks("COM2") && PortWorks("COM1")) << "a failed probe left its port open";
    }
}

}  // namespace
