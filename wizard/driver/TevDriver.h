// The driver request layer on the adapter driver's device: one device-control request per
// exchange, each on its own completion record and event, waiting at most the request time-out.
// What the requests and messages hold is TevRequests' (portable); this is the device side.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "TevRequests.h"
#include "TevWire.h"

// The three ids of a driver session; `ended` is set once a teardown has run on them.
struct TevIds {
    HANDLE device = nullptr;
    DWORD session = 0;
    DWORD adapter = 0;
    bool ended = false;
};

// The request time-out, 10 000 ms. Tests shorten it to exercise the time-out paths quickly.
DWORD TevRequestTimeout();
void TevSetRequestTimeout(DWORD milliseconds);

DWORD TevIoctl(HANDLE device, TevRequest& record, DWORD size);

// The channel to the driver over an open device handle.
class CTevDeviceChannel : public TevChannel {
public:
    explicit CTevDeviceChannel(HANDLE device) : m_device(device) {}
    uint32_t Request(TevRequest& record) override;
    void CloseDevice() override;

private:
    HANDLE m_device;
};

DWORD TevRegister(HANDLE& device, DWORD& session, DWORD& adapterCount,
                  uint8_t names[kTevNameSlots][kTevNameBytes]);
DWORD TevOpen(HANDLE device, DWORD session, const uint8_t* name, DWORD& adapter, DWORD& openStatus,
              TevSessionRecord& sessionRecord);
DWORD TevSendMessage(HANDLE device, DWORD session, DWORD adapter, uint8_t channel, uint16_t headerLength,
                     uint16_t dataLength, const uint8_t* message);
DWORD TevReceiveMessage(HANDLE device, DWORD session, DWORD adapter, uint16_t& headerLength,
                        uint16_t& dataLength, std::vector<uint8_t>& message);
DWORD TevClose(HANDLE device, DWORD session, DWORD adapter, DWORD& closeStatus);
DWORD TevUnregister(HANDLE device, DWORD session);

// Message builders: each sends its message on channel 2; the caller receives the reply.
DWORD TevGsmClose(HANDLE device, DWORD session, DWORD adapter);
DWORD TevLineGetStatus(HANDLE device, DWORD session, DWORD adapter);
DWORD TevLineDisable(HANDLE device, DWORD session, DWORD adapter);
DWORD TevLineEnable(HANDLE device, DWORD session, DWORD adapter);
DWORD TevLineSetConfig(HANDLE device, DWORD session, DWORD adapter, int switchStyle);
DWORD TevLinkGetStatus(HANDLE device, DWORD session, DWORD adapter, int link);
DWORD TevCallGetStatus(HANDLE device, DWORD session, DWORD adapter, int link, int call);
// ERROR_INVALID_PARAMETER, and nothing sent, when the texts make the message longer than a send
// request holds.
DWORD TevLinkSetConfig(HANDLE device, DWORD session, DWORD adapter, const char* spid, const char* dn,
                       const char* subAddress, int link);

// The teardown: TevGsmClose and its reply, then close and unregister (which closes the device).
void TevShutdown(HANDLE device, DWORD session, DWORD adapter);

// Requests that timed out and are still under way in the driver (their records stay alive).
size_t TevOutstandingRequests();
