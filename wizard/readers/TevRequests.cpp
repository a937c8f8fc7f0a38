#include "TevRequests.h"

#include <cstring>

namespace {

uint32_t SendRequestMessage(TevChannel& channel, uint32_t session, uint32_t adapter,
                            const TevMessage& message) {
    // Its 16-bit data length could not even say how long it is.
    if (message.bytes.size() > kTevMaxSent) return kTevInvalidParameter;
    return TevSendMessage(channel, session, adapter, kTevChannel, message.headerLength, message.DataLength(),
                          message.bytes.data());
}

}  // namespace

uint32_t TevRegisterSession(TevChannel& channel, uint32_t& session, uint32_t& adapterCount,
                            uint8_t names[kTevNameSlots][kTevNameBytes]) {
    TevRequest record;
    TevPrepareRegister(record);
    uint32_t result = channel.Request(record);
    if (result != 0) return result;
    session = record.Get32(TevField::Session);
    adapterCount = record.Get32(TevField::AdapterCount);
    std::memcpy(names, record.bytes + TevField::Names, kTevNameSlots * kTevNameBytes);
    return 0;
}

uint32_t TevOpen(TevChannel& channel, uint32_t device, uint32_t session, const uint8_t* name,
                 uint32_t& adapter, uint32_t& openStatus, TevSessionRecord& sessionRecord) {
    TevRequest record;
    TevPrepareOpen(record, session, name);
    uint32_t result = channel.Request(record);
    if (result != 0) return result;
    adapter = record.Get32(TevField::OpenHandle);
    openStatus = record.Get32(TevField::OpenStatus);
    sessionRecord.device = device;
    sessionRecord.session = session;
    sessionRecord.adapter = adapter;

    result = SendRequestMessage(channel, session, adapter, TevGsmOpenMessage());
    if (result != 0) return result;
    uint16_t headerLength = 0, dataLength = 0;
    std::vector<uint8_t> reply;
    return TevReceiveMessage(channel, session, adapter, headerLength, dataLength, reply);
}

uint32_t TevSendMessage(TevChannel& channel, uint32_t session, uint32_t adapter, uint8_t channelByte,
                        uint16_t headerLength, uint16_t dataLength, const uint8_t* message) {
    TevRequest record;
    if (!TevPrepareSend(record, session, adapter, channelByte, headerLength, dataLength, message))
        return kTevInvalidParameter;
    return channel.Request(record);
}

uint32_t TevReceiveMessage(TevChannel& channel, uint32_t session, uint32_t adapter, uint16_t& headerLength,
                           uint16_t& dataLength, std::vector<uint8_t>& message) {
    TevRequest record;
    TevPrepareReceive(record, session, adapter);
    uint32_t result = channel.Request(record);
    if (result != 0) return result;
    // A reply longer than the record holds cannot be whole: it is dropped.
    return TevParseReceived(record, headerLength, dataLength, message) ? 0 : kTevInvalidData;
}

uint32_t TevClose(TevChannel& channel, uint32_t session, uint32_t adapter, uint32_t& closeStatus) {
    TevRequest record;
    TevPrepareClose(record, session, adapter);
    uint32_t result = channel.Request(record);
    if (result == 0) closeStatus = record.Get32(TevField::CloseStatus);
    return result;
}

uint32_t TevUnregister(TevChannel& channel, uint32_t session) {
    TevRequest record;
    TevPrepareUnregister(record, session);
    uint32_t result = channel.Request(record);
    channel.CloseDevice();
    return result;
}

uint32_t TevGsmClose(TevChannel& channel, uint32_t session, uint32_t adapter) {
    return SendRequestMessage(channel, session, adapter, TevSessionMessage(TevOpGsmClose));
}

uint32_t TevLineGetStatus(TevChannel& channel, uint32_t session, uint32_t adapter) {
    return SendRequestMessage(channel, session, adapter, TevLineMessage(TevOpLineGetStatus, 0, 0));
}

uint32_t TevLineDisable(TevChannel& channel, uint32_t session, uint32_t adapter) {
    return SendRequestMessage(channel, session, adapter, TevLineMessage(TevOpLineDisable, 0, 0));
}

uint32_t TevLineEnable(TevChannel& channel, uint32_t session, uint32_t adapter) {
    return SendRequestMessage(channel, session, adapter, TevLineMessage(TevOpLineEnable, 0, 0));
}

uint32_t TevLineSetConfig(TevChannel& channel, uint32_t session, uint32_t adapter, int switchStyle) {
    return SendRequestMessage(channel, session, adapter, TevLineSetConfigMessage(switchStyle));
}

uint32_t TevLinkGetStatus(TevChannel& channel, uint32_t session, uint32_t adapter, int link) {
    return SendRequestMessage(channel, session, adapter, TevLineMessage(TevOpLinkGetStatus, link, 0));
}

uint32_t TevCallGetStatus(TevChannel& channel, uint32_t session, uint32_t adapter, int link, int call) {
    return SendRequestMessage(channel, session, adapter, TevLineMessage(TevOpCallGetStatus, link, call));
}

uint32_t TevLinkSetConfig(TevChannel& channel, uint32_t session, uint32_t adapter, const char* spid,
                          const char* dn, const char* subAddress, int link) {
    return SendRequestMessage(channel, session, adapter, TevLinkSetConfigMessage(link, spid, dn, subAddress));
}

void TevShutdown(TevChannel& channel, uint32_t session, uint32_t adapter) {
    TevGsmClose(channel, session, adapter);
    uint16_t headerLength = 0, dataLength = 0;
    std::vector<uint8_t> reply;
    if (TevReceiveMessage(channel, session, adapter, headerLength, dataLength, reply) != 0) return;
    uint32_t closeStatus = 0;
    TevClose(channel, session, adapter, closeStatus);
    TevUnregister(channel, session);
}
