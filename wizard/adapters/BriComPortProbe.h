// Finds the PC Card's modem among COM4 to COM1 with two AT commands, and reads the card's
// part-number line from the modem's identification reply.
#pragma once
#include <windows.h>

#include "CObject.h"
#include "CString.h"

class CBriComPortProbe : public CObject {
    DECLARE_DYNAMIC(CBriComPortProbe)

public:
    CBriComPortProbe();
    ~CBriComPortProbe() override;

    CString ScanPorts();  // the port found, or empty
    DWORD ProbePort();    // non-zero when the port named by the port name carries the modem
    CString GetPortName() const { return m_portName; }
    CString GetFirmwareText() const { return m_firmwareText; }

    CString m_baudRate;
    CString m_dataBits;
    CString m_parity;
    CString m_stopBits;
    CString m_flowControl;
    BYTE m_parityCode = NOPARITY;
    BYTE m_stopBitsCode = ONESTOPBIT;
    DCB m_portState = {};
    HANDLE m_port = INVALID_HANDLE_VALUE;
    COMMTIMEOUTS m_timeouts = {};
    COMSTAT m_errorStatus = {};
    CString m_portName;
    CString m_firmwareText;
    DWORD m_found = 0;

private:
    BOOL ConfigurePort();
    CString ReadReply();
    bool Send(const char* command);
    void ClosePort();
};
