// Simulation control of the simulated adapter driver, for the tests of the request layer: set the
// line, links, calls and rules, and read back what the driver received.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "SimCommands.h"
#include "SimControl.h"

namespace wizard_test {

class SimDriver : public SimCommands<SimDriver> {
public:
    SimDriver();
    ~SimDriver();
    SimDriver(const SimDriver&) = delete;
    SimDriver& operator=(const SimDriver&) = delete;

    bool IsOpen() const { return m_device != INVALID_HANDLE_VALUE; }
    DWORD Sim(const ZavSimCommand& command, void* out = nullptr, DWORD outSize = 0);
    DWORD SetAdapters(uint32_t count, const std::vector<std::vector<uint16_t>>& names);
    // The sends of the log since reset, as their opcodes, in order.
    std::vector<uint32_t> SentOpcodes();

private:
    HANDLE m_device = INVALID_HANDLE_VALUE;
};

}  // namespace wizard_test
