// The driver requests and messages of a session, over the channel to the driver. Every sent
// message is answered by one receive, which the caller makes.
#pragma once
#include <cstdint>
#include <vector>

#include "TevChannel.h"

// Request 1: the session id, the number of adapters and all eight names, whatever the count.
uint32_t TevRegisterSession(TevChannel& channel, uint32_t& session, uint32_t& adapterCount,
                            uint8_t names[kTevNameSlots][kTevNameBytes]);
// Request 2 and the session-open exchange; the session record gets `device`, the session id and
// the adapter handle once request 2 was answered. The reply's status is not looked at.
uint32_t TevOpen(TevChannel& channel, uint32_t device, uint32_t session, const uint8_t* name,
                 uint32_t& adapter, uint32_t& openStatus, TevSessionRecord& sessionRecord);
uint32_t TevSendMessage(TevChannel& channel, uint32_t session, uint32_t adapter, uint8_t channelByte,
                        uint16_t headerLength, uint16_t dataLength, const uint8_t* message);
// On success the reply; on failure nothing is written.
uint32_t TevReceiveMessage(TevChannel& channel, uint32_t session, uint32_t adapter, uint16_t& headerLength,
                           uint16_t& dataLength, std::vector<uint8_t>& message);
// The close status is written only when the request was answered.
uint32_t TevClose(TevChannel& channel, uint32_t session, uint32_t adapter, uint32_t& closeStatus);
// Request 6, then the device is closed whatever its result.
uint32_t TevUnregister(TevChannel& channel, uint32_t session);

// Message builders: each sends its message on channel 2; the caller receives the reply.
uint32_t TevGsmClose(TevChannel& channel, uint32_t session, uint32_t adapter);
uint32_t TevLineGetStatus(TevChannel& channel, uint32_t session, uint32_t adapter);
uint32_t TevLineDisable(TevChannel& channel, uint32_t session, uint32_t adapter);
uint32_t TevLineEnable(TevChannel& channel, uint32_t session, uint32_t adapter);
uint32_t TevLineSetConfig(TevChannel& channel, uint32_t session, uint32_t adapter, int switchStyle);
uint32_t TevLinkGetStatus(TevChannel& channel, uint32_t session, uint32_t adapter, int link);
uint32_t TevCallGetStatus(TevChannel& channel, uint32_t session, uint32_t adapter, int link, int call);
// kTevInvalidParameter, and nothing sent, when the texts make the message longer than a send
// request holds.
uint32_t TevLinkSetConfig(TevChannel& channel, uint32_t session, uint32_t adapter, const char* spid,
                          const char* dn, const char* subAddress, int link);

// The teardown: the session-close message and its reply, then close and unregister. When that
// reply cannot be received the adapter stays open and the session registered.
void TevShutdown(TevChannel& channel, uint32_t session, uint32_t adapter);
