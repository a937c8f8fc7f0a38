/*
 * Writes a synthetic trace log by repeating one scripted call until the wanted number of records
 * is reached. GenerateTraceLog owns the files and drives the loop; RecordWriter lays out each
 * record, numbers it and moves the clock, then passes D-channel frames on to PcapWriter if a
 * capture was asked for. Nothing is random, so the same count gives the same records. Both writers
 * only borrow their file handles, and a failed write ends the loop.
 */
#include "TraceLogGenerator.h"

#include "TraceLogFormat.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Blanks are dropped before the digits are paired, so "00 81 7F" gives three bytes. A digit left
// without a partner is ignored.
Bytes Hex(const char* pszHex) {
    Bytes bytes;
    std::string strDigits;
    for (const char* p = pszHex; *p != '\0'; ++p) {
        if (std::isxdigit(static_cast<unsigned char>(*p))) strDigits += *p;
    }
    for (std::size_t i = 0; i + 1 < strDigits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::strtoul(strDigits.substr(i, 2).c_str(), nullptr, 16)));
    }
    return bytes;
}

struct Frame {
    std::uint8_t direction;  // 0 from the adapter, 1 from the network
    const char* pszHex;
};

// One outgoing call on I frames and one incoming call offered on a UI frame, with the link's
// frames around them, as the adapter traces them.
const Frame kCallFrames[] = {
    {0, "FC FF 03 0F 5A 3C 01 FF"},
    {1, "FE FF 03 0F 5A 3C 02 81"},
    {0, "00 81 7F"},
    {1, "00 81 73"},
    {0, "00 81 00 00 08 01 01 05 04 03 80 90 A2 18 01 83 6C 06 00 80 35 35 35 31 70 05 80 35 35 35 32"},
    {1, "00 81 01 02"},
    {1, "02 81 00 02 08 01 81 02 18 01 89"},
    {0, "02 81 01 02"},
    {1, "02 81 02 02 08 01 81 01 1E 02 82 88"},
    {1, "02 81 04 02 08 01 81 07 29 05 18 05 11 0A 1E"},
    {0, "00 81 02 06 08 01 01 0F"},
    {1, "02 81 05 09"},
    {0, "02 81 01 09"},
    {0, "00 81 04 06 08 01 01 45 08 02 80 90"},
    {1, "02 81 06 06 08 01 81 4D"},
    {0, "00 81 06 08 08 01 01 5A"},
    {1, "02 FF 03 08 01 05 05 A1 04 03 80 90 A2 18 01 8A 6C 05 21 83 34 35 36 70 03 81 31 32 34 01 40"},
    {0, "00 81 00 00 08 01 85 01 18 01 8A"},
    {0, "00 81 02 00 08 01 85 07"},
    {1, "02 81 00 04 08 01 05 0F 14 01 0A"},
    {1, "02 81 02 04 08 01 05 45 08 02 82 91 1E 02 82 88"},
    {0, "00 81 04 04 08 01 85 4D"},
    {1, "02 81 04 06 08 01 05 5A 08 02 80 90"},
    {0, "00 81 53"},
    {1, "00 81 1F"},
};

// Overwrites four bytes in place, lowest first, so the buffer must already reach nOffset + 4. A
// value of 31 is stored as 1F 00 00 00.
void PutLe32(Bytes& bytes, std::size_t nOffset, std::uint32_t nValue) {
    for (std::size_t i = 0; i < 4; ++i) bytes[nOffset + i] = static_cast<std::uint8_t>(nValue >> (8 * i));
}

// Appends with the high byte first, as the cooked header's fields need, unlike the little-endian
// fields around them: 8445 becomes 20 FD.
void PutBe16(Bytes& bytes, std::uint16_t nValue) {
    bytes.push_back(static_cast<std::uint8_t>(nValue >> 8));
    bytes.push_back(static_cast<std::uint8_t>(nValue));
}

void AppendLe32(Bytes& bytes, std::uint32_t nValue) {
    bytes.resize(bytes.size() + 4);
    PutLe32(bytes, bytes.size() - 4, nValue);
}

// The D-channel frames of the log as a packet capture of link type LINUX_LAPD (177): each frame
// behind a 16-byte cooked header whose packet type gives the direction (4, sent by this host, for
// the adapter's frames; 0, to this host, for the network's), time-stamped with its record's clock.
class PcapWriter {
public:
    // Writes the 24-byte file header at once, so it precedes any packet. A constructor returns
    // nothing, so a failure is kept in m_bOk.
    explicit PcapWriter(std::FILE* pFile) : m_pFile(pFile) {
        Bytes header;
        AppendLe32(header, 0xA1B2C3D4);  // microsecond time stamps, our byte order
        header.insert(header.end(), {2, 0, 4, 0});  // version 2.4
        AppendLe32(header, 0);  // time zone
        AppendLe32(header, 0);  // accuracy
        AppendLe32(header, 65535);  // snapshot length
        AppendLe32(header, kLinkTypeLinuxLapd);
        m_bOk = Write(header);
    }

    bool Frame(bool bFromNetwork, std::uint64_t nHundredths, const Bytes& frame) {
        Bytes packet;
        // The cooked header is 2 + 2 + 2 + 8 + 2 = 16 bytes. Frames are never truncated, so the
        // captured and the original length below are the same number.
        const auto nLength = static_cast<std::uint32_t>(kCookedHeaderSize + frame.size());
        // Seconds and microseconds come from the running clock: 2880051 hundredths gives 913939200
        // + 28800 seconds and 510000 microseconds. The clock is not cut at midnight here, so later
        // days stay in order.
        AppendLe32(packet, static_cast<std::uint32_t>(kCaptureDay + nHundredths / 100));
        AppendLe32(packet, static_cast<std::uint32_t>(nHundredths % 100 * 10000));
        AppendLe32(packet, nLength);
        AppendLe32(packet, nLength);
        PutBe16(packet, bFromNetwork ? kPacketToHost : kPacketSentByHost);
        PutBe16(packet, kHardwareLapd);
        PutBe16(packet, 1);                                   // address length
        packet.insert(packet.end(), 8, 0);                    // address
        PutBe16(packet, kProtocolLapd);
        packet.insert(packet.end(), frame.begin(), frame.end());
        // The write stands before m_bOk so that one failure sticks: later successes cannot turn it
        // back to true.
        m_bOk = Write(packet) && m_bOk;
        return m_bOk;
    }

    bool Ok() const { return m_bOk; }

private:
    static constexpr std::uint32_t kLinkTypeLinuxLapd = 177;
    static constexpr std::size_t kCookedHeaderSize = 16;
    static constexpr std::uint16_t kPacketToHost = 0;
    static constexpr std::uint16_t kPacketSentByHost = 4;
    static constexpr std::uint16_t kHardwareLapd = 8445;  // ARPHRD_LAPD
    static constexpr std::uint16_t kProtocolLapd = 0x0030;  // ETH_P_LAPD
    // Must stay the same day as the date GenerateTraceLog puts in the log's file header, or
    // capture and log disagree.
    static constexpr std::uint64_t kCaptureDay = 913939200;  // 1998-12-18 00:00 UTC

    bool Write(const Bytes& bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), m_pFile) == bytes.size(); }

    std::FILE* m_pFile;
    bool m_bOk = true;
};

// Each method makes a zeroed buffer of the final size and fills in its own fields from offset 16
// on; Put then adds the common header and the closing length.
class RecordWriter {
public:
    RecordWriter(std::FILE* pFile, PcapWriter* pPcap) : m_pFile(pFile), m_pPcap(pPcap) {}

    // A record is 24 bytes, the frame, then 4 bytes for the closing length. A 3-byte frame gives
    // 31 bytes, with the frame at 24 to 26 and the length again at 27 to 30.
    bool DChannel(std::uint8_t direction, const Bytes& frame) {
        Bytes record(28 + frame.size());
        record[17] = direction;
        PutLe32(record, 20, static_cast<std::uint32_t>(frame.size()));
        std::copy(frame.begin(), frame.end(), record.begin() + 24);
        const bool bOk = Put(kTraceDChannelRecord, record);
        // The direction bits differ for a frame from the network.
        const bool bFromNetwork = ((direction ^ (direction >> 2)) & 0x01) != 0;
        // Runs after Put, which has moved the clock on, so the packet carries the same time as its
        // record.
        return bOk && (!m_pPcap || m_pPcap->Frame(bFromNetwork, m_nHundredths, frame));
    }

    bool Layer1(std::uint8_t event, std::uint8_t state) {
        Bytes record(24);
        record[16] = event;
        record[17] = state;
        return Put(kTraceLayer1Record, record);
    }

    // The text starts at 20 without a terminator; its length at 16 tells where it ends. The 36
    // characters of "Call 0 cleared: NORMAL CALL CLEARING" make a 60-byte record.
    bool Ascii(const std::string& strText) {
        Bytes record(24 + strText.size());
        PutLe32(record, 16, static_cast<std::uint32_t>(strText.size()));
        std::copy(strText.begin(), strText.end(), record.begin() + 20);
        return Put(kTraceAsciiRecord, record);
    }

    std::uint64_t WrittenBytes() const { return m_nBytes; }

private:
    bool Put(unsigned nType, Bytes& record) {
        const auto nLength = static_cast<std::uint32_t>(record.size());
        PutLe32(record, 0, nLength);
        record[4] = static_cast<std::uint8_t>(nType);
        // Only the low 16 bits are stored, so the number in the log starts at 0 and returns to 0
        // after 65535.
        record[6] = static_cast<std::uint8_t>(m_nSequence);
        record[7] = static_cast<std::uint8_t>(m_nSequence >> 8);
        ++m_nSequence;
        // A clock that moves on by a few hundredths per record.
        m_nHundredths += 3 + (m_nSequence * 7) % 40;
        const std::uint64_t t = m_nHundredths;
        // The record holds a time of day without a date, so the hour wraps at 24. Steps of 3 to 42
        // hundredths average about 22.5, which takes a million records through more than two days.
        record[8] = static_cast<std::uint8_t>((t / 360000) % 24);
        record[9] = static_cast<std::uint8_t>((t / 6000) % 60);
        record[10] = static_cast<std::uint8_t>((t / 100) % 60);
        record[11] = static_cast<std::uint8_t>(t % 100);
        record[12] = 0;
        record[13] = 0;
        // The length is repeated in the last four bytes, which is why every record is sized with
        // four bytes to spare at its end.
        PutLe32(record, nLength - 4, nLength);
        m_nBytes += nLength;
        return std::fwrite(record.data(), 1, record.size(), m_pFile) == record.size();
    }

    std::FILE* m_pFile;
    PcapWriter* m_pPcap;
    std::uint32_t m_nSequence = 0;
    // 08:00:00, the same start time as in the log's file header.
    std::uint64_t m_nHundredths = 8 * 360000;
    std::uint64_t m_nBytes = 0;
};

}  // namespace

// Replaces an existing file at either path. With nRecords 0 the log holds just its file header and
// the result is still true. If the capture cannot be opened, the log is closed again and the
// counts in log stay untouched.
bool GenerateTraceLog(const std::string& strPath, std::uint64_t nRecords, GeneratedLog& log,
                      const std::string& strPcapPath) {
    std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
    if (!pFile) return false;
    std::FILE* pPcapFile = nullptr;
    if (!strPcapPath.empty()) {
        pPcapFile = std::fopen(strPcapPath.c_str(), "wb");
        if (!pPcapFile) {
            std::fclose(pFile);
            return false;
        }
    }
    std::unique_ptr<PcapWriter> pPcap(pPcapFile ? new PcapWriter(pPcapFile) : nullptr);
    const auto header = BuildTraceFileHeader(TraceLogTime{18, 12, 1998, 8, 0, 0});
    bool bOk = std::fwrite(header.data(), 1, header.size(), pFile) == header.size();
    std::vector<Bytes> frames;
    for (const Frame& f : kCallFrames) frames.push_back(Hex(f.pszHex));
    RecordWriter writer(pFile, pPcap.get());
    log = GeneratedLog{};
    // Each call: the line activates, the link comes up and two calls run, a note says how it went.
    for (std::uint64_t nCall = 0; bOk && log.nRecords < nRecords; ++nCall) {
        // One call is 28 steps: 2 layer 1 records, 25 frames and 1 note. The record limit is
        // tested here too, so the last call may be cut short: 1000000 records are 35714 whole
        // calls and 8 records of the next.
        for (std::size_t nStep = 0; bOk && log.nRecords < nRecords && nStep < frames.size() + 3; ++nStep) {
            if (nStep < 2) {
                bOk = nStep == 0 ? writer.Layer1(6, 4) : writer.Layer1(14, 6);
                ++log.nLayer1;
            } else if (nStep < frames.size() + 2) {
                // Steps 2 to 26 are frames 0 to 24, hence the offset of 2. The decoded frames keep
                // the order of kCallFrames, so one index serves both.
                bOk = writer.DChannel(kCallFrames[nStep - 2].direction, frames[nStep - 2]);
                ++log.nDChannel;
            } else {
                bOk = writer.Ascii("Call " + std::to_string(nCall) + " cleared: NORMAL CALL CLEARING");
                ++log.nAscii;
            }
            ++log.nRecords;
        }
    }
    log.nBytes = header.size() + writer.WrittenBytes();
    // Closing flushes what is still buffered, so a full disk may show only here. The close stands
    // before bOk so that it also runs after an earlier failure.
    bOk = std::fclose(pFile) == 0 && bOk;
    // Ok() also catches a failed capture header when the log is too short to hold a frame.
    if (pPcapFile) bOk = std::fclose(pPcapFile) == 0 && pPcap->Ok() && bOk;
    return bOk;
}
