#include "ModemReply.h"

void ModemReply::Append(const char* bytes, size_t count) {
    const size_t room = kLimit - 1 - static_cast<size_t>(m_collected.GetLength());
    m_collected += CString(bytes, static_cast<int>(count < room ? count : room));
    ++m_reads;
    if (m_collected.Find("OK") >= 0) m_sawOk = true;
}

CString ModemReply::Text() const {
    return CString(static_cast<const char*>(m_collected));
}

bool ReadIdentification(const CString& reply, const char* product, const char* partNumber,
                        CString& firmwareText) {
    if (reply.Find(product) < 0) return false;
    const int at = reply.Find(partNumber);
    if (at >= 0) {
        firmwareText = reply.Mid(at);
        // The line without its carriage return and line feed.
        const int lineFeed = firmwareText.Find('\n');
        if (lineFeed >= 0) firmwareText = firmwareText.Left(lineFeed - 1);
    }
    return true;
}
