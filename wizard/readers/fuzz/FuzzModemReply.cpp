// Arbitrary modem answers, read as the serial-port probe reads them: each read is one length
// byte pair (its high bit a read error) and that many bytes of the input (at most the 1024 of a
// read), collected until the reply is complete, then taken as the identification reply.
#include <cstdint>
#include <cstring>
#include <string>

#include "ModemReply.h"
#include "Require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ModemReply reply;
    std::string collected;  // what the reads gave, as far as the reply has room
    size_t at = 0;
    int reads = 0;
    while (!reply.IsComplete()) {
        if (at + 2 > size) break;  // the port fails: the reply is what was collected
        const unsigned word = data[at] | (data[at + 1] << 8);
        at += 2;
        if (word & 0x8000) break;
        size_t count = word % (ModemReply::kReadChunk + 1);
        if (count > size - at) count = size - at;
        reply.Append(reinterpret_cast<const char*>(data + at), count);
        collected.append(reinterpret_cast<const char*>(data + at), count);
        if (collected.size() > ModemReply::kLimit - 1) collected.resize(ModemReply::kLimit - 1);
        at += count;
        ++reads;
        Require(reply.Reads() == reads, "every read counted");
    }
    Require(reply.Reads() <= ModemReply::kReads, "at most four reads");
    const bool sawOk = collected.find("OK") != std::string::npos;
    Require(reply.IsComplete() == (sawOk || reads == ModemReply::kReads),
            "complete at OK or the fourth read");
    const CString text = reply.Text();
    Require(text.GetLength() <= static_cast<int>(ModemReply::kLimit - 1), "reply cut at its limit");
    Require(std::string(text) == collected.substr(0, collected.find('\0')), "reply is what was read");

    const char* product = "Corvanta Ondo Series";
    const char* partNumber = "Part No.";
    CString firmware = "Unable to obtain firmware version";
    const bool ours = ReadIdentification(text, product, partNumber, firmware);
    Require(ours == (text.Find(product) >= 0), "ours exactly when the product is named");
    if (ours && text.Find(partNumber) >= 0) {
        const int p = text.Find(partNumber);
        const CString line = text.Mid(p);
        const int feed = line.Find('\n');
        Require(feed < 0 ? firmware == line : firmware == line.Left(feed - 1), "the part-number line");
        Require(firmware.Find('\n') < 0, "firmware text without its line feed");
    } else {
        Require(firmware == "Unable to obtain firmware version", "firmware text left");
    }
    return 0;
}
