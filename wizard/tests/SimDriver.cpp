/*
 * Passes simulation commands to the driver over one device handle that lives as long as the
 * object, with 0 for success and the Windows error code otherwise.
 */
#include "SimDriver.h"

namespace wizard_test {

SimDriver::SimDriver() {
    m_device = CreateFileA("\\\\.\\ZAVUDEREZ.VXD", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

SimDriver::~SimDriver() {
    if (IsOpen()) CloseHandle(m_device);
}

DWORD SimDriver::Sim(const ZavSimCommand& command, void* out, DWORD outSize) {
    // DeviceIoControl takes its input through a pointer to non-const, hence the copy.
    ZavSimCommand copy = command;
    DWORD returned = 0;
    return DeviceIoControl(m_device, ZAV_IOCTL_SIM_CONTROL, &copy, sizeof copy, out, outSize,
                           &returned, nullptr)
               ? 0
               : GetLastError();
}

DWORD SimDriver::SetAdapters(uint32_t count, const std::vector<std::vector<uint16_t>>& names) {
    ZavSimCommand c = MakeCommand(ZAV_SIM_SET_ADAPTERS);
    c.u.adapters.count = count;
    // Names and characters beyond the command's fixed arrays are dropped, while count is sent as
    // given, whatever the number of names.
    for (size_t i = 0; i < names.size() && i < ZAV_SIM_MAX_ADAPTERS; ++i) {
        for (size_t j = 0; j < names[i].size() && j < ZAV_SIM_NAME_CHARS; ++j)
            c.u.adapters.names[i][j] = names[i][j];
    }
    return Sim(c);
}

std::vector<uint32_t> SimDriver::SentOpcodes() {
    ZavSimLog log = Log();
    std::vector<uint32_t> opcodes;
    for (uint32_t i = 0; i < log.count; ++i) {
        // Entries for other requests, such as receives, are passed over.
        if (log.entries[i].request == ZAV_REQ_SEND) opcodes.push_back(log.entries[i].opcode);
    }
    return opcodes;
}

}  // namespace wizard_test
