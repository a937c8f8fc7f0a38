#include "AscRecord.h"

int CAscRecord::Decode(std::span<const std::uint8_t>, unsigned) {
    RenderPayloadText();
    return 0;
}

CString CAscRecord::GetTypeTag() const {
    return "ASC";
}
