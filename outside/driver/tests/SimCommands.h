// Simulation-control shorthands for the tests that steer the simulated driver: each builds one
// simulation command and sends it through the test's own client of the device. Client derives
// from SimCommands<Client> and sends: DWORD Sim(const ZavSimCommand&, void* out, DWORD outSize),
// 0 or the system error, the command's report in `out`.
#pragma once
#include <windows.h>

#include <cstdint>

#include "SimControl.h"

template <typename Client>
class SimCommands {
public:
    // Everything back to the state after loading.
    DWORD Reset() { return SendCommand(MakeCommand(ZAV_SIM_RESET)); }
    DWORD AddRule(uint32_t request, uint32_t opcode, uint32_t action, uint32_t value = 0,
                  uint32_t count = 0, uint32_t link = ZAV_SIM_ANY) {
        ZavSimCommand c = MakeCommand(ZAV_SIM_ADD_RULE);
        c.u.rule = {request, opcode, link, action, value, count};
        return SendCommand(c);
    }
    DWORD ClearRules() { return SendCommand(MakeCommand(ZAV_SIM_CLEAR_RULES)); }
    DWORD SetLine(uint32_t condition, uint8_t lineState = ZAV_SIM_FOLLOW,
                  uint8_t layer3 = ZAV_SIM_FOLLOW, uint8_t l1 = ZAV_SIM_FOLLOW) {
        ZavSimCommand c = MakeCommand(ZAV_SIM_SET_LINE);
        c.u.line = {condition, lineState, layer3, l1, 0};
        return SendCommand(c);
    }
    DWORD SetLink(uint32_t link, uint8_t l2, uint8_t l3, uint8_t configured = ZAV_SIM_FOLLOW) {
        ZavSimCommand c = MakeCommand(ZAV_SIM_SET_LINK);
        c.u.link = {link, l2, l3, configured, 0};
        return SendCommand(c);
    }
    DWORD SetCall(uint32_t link, uint32_t call, uint8_t active) {
        ZavSimCommand c = MakeCommand(ZAV_SIM_SET_CALL);
        c.u.call = {link, call, active, {0, 0, 0}};
        return SendCommand(c);
    }
    // Plays a traffic script of the simulated line (ZavTrafficScript).
    DWORD Traffic(uint32_t script, uint32_t link = 1, uint32_t count = 0) {
        ZavSimCommand c = MakeCommand(ZAV_SIM_TRAFFIC);
        c.u.traffic = {script, link, count};
        return SendCommand(c);
    }
    // The driver's reports; zeroed when the command fails.
    ZavSimStatus Status() { return Report<ZavSimStatus>(ZAV_SIM_GET_STATUS); }
    ZavSimConfig Config() { return Report<ZavSimConfig>(ZAV_SIM_GET_CONFIG); }
    ZavSimLog Log() { return Report<ZavSimLog>(ZAV_SIM_GET_LOG); }

protected:
    static ZavSimCommand MakeCommand(uint32_t code) {
        ZavSimCommand c = {};
        c.command = code;
        return c;
    }
    DWORD SendCommand(const ZavSimCommand& c, void* out = nullptr, DWORD outSize = 0) {
        return static_cast<Client*>(this)->Sim(c, out, outSize);
    }
    template <typename Record>
    Record Report(uint32_t code) {
        Record record = {};
        SendCommand(MakeCommand(code), &record, sizeof record);
        return record;
    }
};
