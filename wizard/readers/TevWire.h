// The adapter driver's wire records: the 332-byte request record of control code 0xCCCC2004 and
// the messages it carries (a header, then data). Pure byte work, so that every record the wizard
// sends can be checked without the driver.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t kTevControlCode = 0xCCCC2004;  // device type 0xCCCC, function 0x801, buffered
constexpr size_t kTevRequestSize = 332;
constexpr size_t kTevNameBytes = 40;  // one adapter name: UTF-16, at most 19 characters and a zero
constexpr int kTevNameSlots = 8;
constexpr size_t kTevMaxSent = kTevRequestSize - 17;      // 315: behind length, length, channel
constexpr size_t kTevMaxReceived = kTevRequestSize - 16;  // 316
constexpr uint8_t kTevChannel = 2;                        // every message the wizard sends

enum TevRequestCode : uint32_t {
    TevRequestRegister = 1,
    TevRequestOpen = 2,
    TevRequestClose = 3,
    TevRequestReceive = 4,
    TevRequestSend = 5,
    TevRequestUnregister = 6,
};

enum TevOpcode : uint32_t {
    TevOpGsmOpen = 0x0001,
    TevOpGsmClose = 0x0002,
    TevOpLineGetStatus = 0x8800,
    TevOpLinkGetStatus = 0x8900,
    TevOpCallGetStatus = 0x8A00,
    TevOpLineDisable = 0x8F00,
    TevOpLineEnable = 0x9000,
    TevOpLineSetConfig = 0x9400,
    TevOpLinkSetConfig = 0x9600,
};

// Request record offsets.
namespace TevField {
constexpr size_t Code = 0, Session = 4;
constexpr size_t AdapterCount = 8, Names = 12;                      // register
constexpr size_t OpenName = 8, OpenHandle = 48, OpenStatus = 52;   // open
constexpr size_t Handle = 8;                                       // close, receive, send
constexpr size_t CloseStatus = 12;                                 // close
constexpr size_t HeaderLength = 12, DataLength = 14;               // receive, send
constexpr size_t Received = 16;                                    // receive
constexpr size_t Channel = 16, Sent = 17;                          // send
}  // namespace TevField

// Message header offsets and sizes.
namespace TevHeader {
constexpr size_t Class = 0, Word = 2, Opcode = 4, Status = 8, Address = 12;
constexpr uint16_t SessionClass = 1, LineClass = 2;
constexpr uint16_t SessionLength = 12, LineLength = 16;
constexpr uint8_t AddressTag = 0x11;
}  // namespace TevHeader

// The request record, both directions; little-endian fields.
struct TevRequest {
    uint8_t bytes[kTevRequestSize] = {};

    void Put32(size_t offset, uint32_t value);
    void Put16(size_t offset, uint16_t value);
    uint32_t Get32(size_t offset) const;
    uint16_t Get16(size_t offset) const;
};

// The 16-byte session record that TevOpen fills: device handle, session id, adapter handle.
struct TevSessionRecord {
    uint32_t device = 0;
    uint32_t session = 0;
    uint32_t adapter = 0;
    uint32_t reserved = 0;
};
static_assert(sizeof(TevSessionRecord) == 16);

// A message as sent: header and data, and the header length H (the data length is the rest).
struct TevMessage {
    std::vector<uint8_t> bytes;
    uint16_t headerLength = 0;
    uint16_t DataLength() const { return static_cast<uint16_t>(bytes.size() - headerLength); }
};

// Address of a class 2 message: 0x11, link (0 = the line), call (0 = none), 0.
uint32_t TevAddress(int link, int call);

TevMessage TevSessionMessage(uint32_t opcode, const std::vector<uint8_t>& data = {});
TevMessage TevLineMessage(uint32_t opcode, int link, int call, const std::vector<uint8_t>& data = {});
TevMessage TevGsmOpenMessage();
TevMessage TevLineSetConfigMessage(int switchStyle);
// The link configuration: fixed block, then the directory number, sub-address and SPID elements,
// each padded to a multiple of 4, then 8 filler bytes (sent as zeros). Texts are 8-bit, unbounded
// here; whether the result fits a request is the sender's check.
TevMessage TevLinkSetConfigMessage(int link, const char* spid, const char* dn, const char* subAddress);

// Lays out requests. Bytes the request does not use are left as the record holds them.
void TevPrepareRegister(TevRequest& record);
// The name is copied from its 40-byte slot up to its terminating zero, never beyond the slot.
void TevPrepareOpen(TevRequest& record, uint32_t session, const uint8_t* name);
void TevPrepareClose(TevRequest& record, uint32_t session, uint32_t adapter);
void TevPrepareReceive(TevRequest& record, uint32_t session, uint32_t adapter);
// False when header and data do not fit the 315 bytes of a send request; nothing is laid out.
bool TevPrepareSend(TevRequest& record, uint32_t session, uint32_t adapter, uint8_t channel,
                    uint16_t headerLength, uint16_t dataLength, const uint8_t* message);
void TevPrepareUnregister(TevRequest& record, uint32_t session);

// The message of an answered receive request; false when its lengths exceed the 316 bytes the
// record can hold.
bool TevParseReceived(const TevRequest& record, uint16_t& headerLength, uint16_t& dataLength,
                      std::vector<uint8_t>& message);

// A received reply: its status (header offset 8; a header too short to carry one counts as a
// failure) and its data bytes, bounded by what arrived (missing bytes read as 0).
class TevReply {
public:
    TevReply(const std::vector<uint8_t>& message, uint16_t headerLength)
        : m_message(message), m_headerLength(headerLength) {}
    uint32_t Status() const;
    uint8_t DataByte(size_t index) const;

private:
    const std::vector<uint8_t>& m_message;
    uint16_t m_headerLength;
};
