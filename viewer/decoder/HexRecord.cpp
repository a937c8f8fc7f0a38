#include "HexRecord.h"

int CHexRecord::Decode(std::span<const std::uint8_t>, unsigned) {
    RenderPayloadText();
    return 0;
}

namespace {

const CString kTypeTag("HEX");  // shared by every record of the type

}  // namespace

CString CHexRecord::GetTypeTag() const {
    return kTypeTag;
}
