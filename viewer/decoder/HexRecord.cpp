#include "HexRecord.h"

int CHexRecord::Decode(std::span<const std::uint8_t>, unsigned) {
    RenderPayloadText();
    return 0;
}

CString CHexRecord::GetTypeTag() const {
    return "HEX";
}
