#include "BriComPortProbe.h"

#include <cstring>

#include "ModemReply.h"
#include "RegistryValues.h"
#include "AfxGlobals.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriComPortProbe, CObject)

namespace {
const char* const kPorts[] = {"COM4", "COM3", "COM2", "COM1"};
constexpr DWORD kQueueSize = 1024;
}  // namespace

CBriComPortProbe::CBriComPortProbe()
    : m_baudRate("115200"), m_dataBits("8"), m_parity("None"), m_stopBits("1"),
      m_flowControl("Hardware"), m_firmwareText("Unable to obtain firmware version") {
    // With these read values only the total timeout applies, 1 ms for each byte asked for: a read
    // of 1024 bytes waits at most about 1024 ms, and a full reply of four reads about 4 s.
    m_timeouts.ReadIntervalTimeout = MAXDWORD;
    m_timeouts.ReadTotalTimeoutMultiplier = 1;
    m_timeouts.ReadTotalTimeoutConstant = 0;
    // A write may take 5 ms a byte plus 50 ms, so the 8 bytes of the first command get 90 ms.
    m_timeouts.WriteTotalTimeoutMultiplier = 5;
    m_timeouts.WriteTotalTimeoutConstant = 50;
}

CBriComPortProbe::~CBriComPortProbe() { ClosePort(); }

void CBriComPortProbe::ClosePort() {
    if (m_port != INVALID_HANDLE_VALUE) CloseHandle(m_port);
    m_port = INVALID_HANDLE_VALUE;
}

CString CBriComPortProbe::ScanPorts() {
    for (const char* port : kPorts) {
        m_portName = port;
        if (ProbePort()) return m_portName;
    }
    // After a failed scan GetPortName returns this message, so the empty result is what tells
    // callers that nothing was found.
    m_portName = "Unable to detect COM port";
    return CString();
}

BOOL CBriComPortProbe::ConfigurePort() {
    m_baudRate = "115200";
    m_dataBits = "8";
    m_parity = "None";
    m_stopBits = "1";
    m_flowControl = "Hardware";
    m_parityCode = NOPARITY;
    m_stopBitsCode = ONESTOPBIT;

    // The length must be set before the call. GetCommState then fills the block, so fields not
    // assigned below keep the port's current values.
    m_portState.DCBlength = sizeof m_portState;
    if (GetCommState(m_port, &m_portState)) m_portState.BaudRate = static_cast<DWORD>(LeadingNumber(m_baudRate));
    m_portState.ByteSize = static_cast<BYTE>(LeadingNumber(m_dataBits));
    m_portState.Parity = m_parityCode;
    m_portState.StopBits = m_stopBitsCode;
    // Hardware flow control: CTS governs output, RTS follows the input buffer.
    m_portState.fOutxCtsFlow = TRUE;
    m_portState.fOutxDsrFlow = FALSE;
    m_portState.fDtrControl = DTR_CONTROL_ENABLE;
    m_portState.fDsrSensitivity = FALSE;
    m_portState.fOutX = FALSE;
    m_portState.fInX = FALSE;
    m_portState.fRtsControl = RTS_CONTROL_HANDSHAKE;
    BOOL written = SetCommState(m_port, &m_portState);
    // Reads the settings back, so that m_portState shows what the port really uses.
    GetCommState(m_port, &m_portState);
    return written;
}

bool CBriComPortProbe::Send(const char* command) {
    DWORD written = 0;
    // A write that times out can still succeed with no bytes written, hence the test of the count.
    return WriteFile(m_port, command, static_cast<DWORD>(std::strlen(command)), &written, nullptr) &&
           written > 0;
}

CString CBriComPortProbe::ReadReply() {
    ModemReply reply;
    char scratch[ModemReply::kReadChunk];
    while (!reply.IsComplete()) {
        DWORD got = 0;
        if (!ReadFile(m_port, scratch, sizeof scratch, &got, nullptr)) {
            DWORD errors = 0;
            ClearCommError(m_port, &errors, &m_errorStatus);
            break;
        }
        reply.Append(scratch, got);
    }
    return reply.Text();
}

DWORD CBriComPortProbe::ProbePort() {
    m_port = CreateFileA(m_portName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (m_port == INVALID_HANDLE_VALUE) {
        m_found = 0;
        return 0;
    }
    m_found = 1;
    SetupComm(m_port, kQueueSize, kQueueSize);
    SetCommTimeouts(m_port, &m_timeouts);
    ConfigurePort();

    if (!Send("ATQ0V1\r\n")) {
        ClosePort();
        m_found = 0;
        return 0;
    }
    ReadReply();
    if (!Send("ATI3\r\n")) {
        DWORD errors = 0;
        ClearCommError(m_port, &errors, &m_errorStatus);
        m_found = 0;
    } else {
        CString reply = ReadReply();
        CString product, partNumber;
        AfxLoadString(IDS_MODEM_PRODUCT, product);
        AfxLoadString(IDS_MODEM_PART_NUMBER, partNumber);
        if (!ReadIdentification(reply, product, partNumber, m_firmwareText)) m_found = 0;
    }
    ClosePort();
    return m_found;
}
