/*
 * Turns each driver trace event into one length-framed record and appends it to a log file. Append
 * takes the local time, has BuildRecord lay out the bytes, and writes them at the file's end under
 * a running sequence number.
 */
#include "TraceRecordWriter.h"

#include <algorithm>

namespace statuslib {

namespace {

constexpr size_t kHeaderSize = 16;

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> TraceRecordWriter::BuildRecord(const TraceEvent& event, uint16_t sequence,
                                                    const SYSTEMTIME& time) {
    size_t length = 0;
    size_t payloadAt = 0;
    // The lengths include header, body fields and the 4-byte trailer. A text event of 5 bytes
    // makes 29: payload at 20 to 24, trailer at 25.
    switch (event.type) {
    case 1: length = event.length + 24; payloadAt = 20; break;
    case 3: length = event.length + 28; payloadAt = 24; break;
    case 7: length = 24; break;
    default: return {};
    }
    std::vector<uint8_t> record(length, 0);
    Put32(record, 0, static_cast<uint32_t>(length));
    record[4] = event.type;
    record[6] = static_cast<uint8_t>(sequence);
    record[7] = static_cast<uint8_t>(sequence >> 8);
    record[8] = static_cast<uint8_t>(time.wHour);
    record[9] = static_cast<uint8_t>(time.wMinute);
    record[10] = static_cast<uint8_t>(time.wSecond);
    // Hundredths of a second fit in one byte: 999 ms is stored as 99.
    record[11] = static_cast<uint8_t>(time.wMilliseconds / 10);
    record[12] = 0;  // the D channel, not a B channel
    record[13] = event.link;
    switch (event.type) {
    case 1: Put32(record, kHeaderSize, static_cast<uint32_t>(event.length)); break;
    case 3:
        record[17] = event.direction;
        Put32(record, 20, static_cast<uint32_t>(event.length));
        break;
    case 7:
        record[16] = event.length > 0 ? event.bytes[0] : 0;
        record[17] = event.length > 1 ? event.bytes[1] : 0;
        break;
    }
    if (payloadAt != 0 && event.length > 0)
        std::copy(event.bytes, event.bytes + event.length, record.begin() + payloadAt);
    Put32(record, length - 4, static_cast<uint32_t>(length));
    return record;
}

BOOL TraceRecordWriter::Append(HANDLE file, const TraceEvent& event) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::vector<uint8_t> record = BuildRecord(event, m_nSequence, now);
    if (record.empty()) return TRUE;
    // Counted before the write, so a refused write leaves a gap in the numbers; after 65535 comes
    // 0. Events of other types use no number.
    ++m_nSequence;
    // The returned value alone can also be a valid position, so the last error decides.
    if (SetFilePointer(file, 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER &&
        GetLastError() != NO_ERROR)
        return FALSE;
    DWORD written = 0;
    return WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr) &&
           written == record.size();
}

}  // namespace statuslib
