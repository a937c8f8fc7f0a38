#include "TevWire.h"

#include <cstring>

void TevRequest::Put32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void TevRequest::Put16(size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

uint32_t TevRequest::Get32(size_t offset) const {
    return bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) |
           (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

uint16_t TevRequest::Get16(size_t offset) const {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

namespace {
void Append16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Append32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

TevMessage Message(uint16_t messageClass, uint32_t opcode, const uint32_t* address,
                   const std::vector<uint8_t>& data) {
    TevMessage message;
    Append16(message.bytes, messageClass);
    Append16(message.bytes, 1);
    Append32(message.bytes, opcode);
    Append32(message.bytes, 0);  // status: always 0 in what we send
    if (address) Append32(message.bytes, *address);
    message.headerLength = static_cast<uint16_t>(message.bytes.size());
    message.bytes.insert(message.bytes.end(), data.begin(), data.end());
    return message;
}

// Tag, length, the text without terminator, then padding to a multiple of 4.
void AppendElement(std::vector<uint8_t>& out, uint8_t tag, const char* text) {
    const size_t length = std::strlen(text);
    out.push_back(tag);
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), text, text + length);
    const size_t padding = ((2 - static_cast<long>(length)) % 4 + 4) % 4;
    out.insert(out.end(), padding, 0);
}
}  // namespace

uint32_t TevAddress(int link, int call) {
    return TevHeader::AddressTag | (static_cast<uint32_t>(link & 0xFF) << 8) |
           (static_cast<uint32_t>(call & 0xFF) << 16);
}

TevMessage TevSessionMessage(uint32_t opcode, const std::vector<uint8_t>& data) {
    return Message(TevHeader::SessionClass, opcode, nullptr, data);
}

TevMessage TevLineMessage(uint32_t opcode, int link, int call, const std::vector<uint8_t>& data) {
    const uint32_t address = TevAddress(link, call);
    return Message(TevHeader::LineClass, opcode, &address, data);
}

TevMessage TevGsmOpenMessage() {
    std::vector<uint8_t> data = {0, 0};
    Append16(data, 4);
    Append16(data, 2);
    Append16(data, 0);
    return TevSessionMessage(TevOpGsmOpen, data);
}

TevMessage TevLineSetConfigMessage(int switchStyle) {
    std::vector<uint8_t> data;
    Append16(data, static_cast<uint16_t>(switchStyle));
    Append16(data, 0);
    return TevLineMessage(TevOpLineSetConfig, 0, 0, data);
}

TevMessage TevLinkSetConfigMessage(int link, const char* spid, const char* dn, const char* subAddress) {
    std::vector<uint8_t> data;
    Append16(data, 0);
    Append16(data, 1);
    Append16(data, 0);
    data.push_back(1);
    data.push_back(0);
    AppendElement(data, 0xFA, dn);
    AppendElement(data, 0xFB, subAddress);
    AppendElement(data, 0xFC, spid);
    data.insert(data.end(), 8, 0);  // filler that the data length counts
    return TevLineMessage(TevOpLinkSetConfig, link, 0, data);
}

void TevPrepareRegister(TevRequest& record) {
    record.Put32(TevField::Code, TevRequestRegister);
    record.Put32(TevField::Session, 0);
    record.Put32(TevField::AdapterCount, 0);
}

void TevPrepareOpen(TevRequest& record, uint32_t session, const uint8_t* name) {
    record.Put32(TevField::Code, TevRequestOpen);
    record.Put32(TevField::Session, session);
    uint8_t* field = record.bytes + TevField::OpenName;
    std::memset(field, 0, kTevNameBytes);
    for (size_t i = 0; i + 1 < kTevNameBytes && (name[i] || name[i + 1]); i += 2) {
        field[i] = name[i];
        field[i + 1] = name[i + 1];
    }
    record.Put32(TevField::OpenHandle, 0);
    record.Put32(TevField::OpenStatus, 0);
}

void TevPrepareClose(TevRequest& record, uint32_t session, uint32_t adapter) {
    record.Put32(TevField::Code, TevRequestClose);
    record.Put32(TevField::Session, session);
    record.Put32(TevField::Handle, adapter);
}

void TevPrepareReceive(TevRequest& record, uint32_t session, uint32_t adapter) {
    record.Put32(TevField::Code, TevRequestReceive);
    record.Put32(TevField::Session, session);
    record.Put32(TevField::Handle, adapter);
}

bool TevPrepareSend(TevRequest& record, uint32_t session, uint32_t adapter, uint8_t channel,
                    uint16_t headerLength, uint16_t dataLength, const uint8_t* message) {
    const size_t length = size_t{headerLength} + dataLength;
    if (length > kTevMaxSent) return false;
    record.Put32(TevField::Code, TevRequestSend);
    record.Put32(TevField::Session, session);
    record.Put32(TevField::Handle, adapter);
    record.Put16(TevField::HeaderLength, headerLength);
    record.Put16(TevField::DataLength, dataLength);
    record.bytes[TevField::Channel] = channel;
    std::memcpy(record.bytes + TevField::Sent, message, length);
    return true;
}

void TevPrepareUnregister(TevRequest& record, uint32_t session) {
    record.Put32(TevField::Code, TevRequestUnregister);
    record.Put32(TevField::Session, session);
}

bool TevParseReceived(const TevRequest& record, uint16_t& headerLength, uint16_t& dataLength,
                      std::vector<uint8_t>& message) {
    const uint16_t h = record.Get16(TevField::HeaderLength), d = record.Get16(TevField::DataLength);
    if (size_t{h} + d > kTevMaxReceived) return false;
    headerLength = h;
    dataLength = d;
    message.assign(record.bytes + TevField::Received, record.bytes + TevField::Received + h + d);
    return true;
}

uint32_t TevReply::Status() const {
    if (m_headerLength < TevHeader::Status + 4 || m_message.size() < TevHeader::Status + 4)
        return 0xFFFFFFFF;
    const uint8_t* p = m_message.data() + TevHeader::Status;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint8_t TevReply::DataByte(size_t index) const {
    const size_t at = size_t{m_headerLength} + index;
    return at < m_message.size() ? m_message[at] : 0;
}
