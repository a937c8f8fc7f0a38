#include "AscRecord.h"

int CAscRecord::Decode(std::span<const std::uint8_t>, unsigned) {
    RenderPayloadText();
    return 0;
}

namespace {

const CString kTypeTag("ASC");  // shared by every record of the type

}  // namespace

CString CAscRecord::GetTypeTag() const {
    return kTypeTag;
}
