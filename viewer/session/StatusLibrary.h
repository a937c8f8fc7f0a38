// The calls of the status library Lumaro.dll (C calling convention), bound at load time. A
// result of 0 is success, any other value an error code. The first three arguments of every call
// after the open are the ids that TevRegister and TevOpen returned.
#pragma once
#include <windows.h>

#include "AdapterNames.h"
#include "TevSession.h"

extern "C" {
DWORD __cdecl TevRegister(DWORD* phDevice, DWORD* pSessionId, DWORD* pAdapterCount,
                          WCHAR* pNames /* kTevAdapterSlots x kTevAdapterNameChars */);
DWORD __cdecl TevOpen(DWORD hDevice, DWORD sessionId, const WCHAR* pName, DWORD* phAdapter,
                      DWORD* pStatus, TevSession* pSession);
DWORD __cdecl TevGsmClose(DWORD hDevice, DWORD sessionId, DWORD hAdapter, DWORD* pStatus);
DWORD __cdecl TevClose(DWORD hDevice, DWORD sessionId, DWORD hAdapter, DWORD* pStatus,
                       HANDLE appEvent, HANDLE driverEvent);
DWORD __cdecl TevLineTraceControlEnable(DWORD hDevice, DWORD sessionId, DWORD hAdapter,
                                        DWORD traceMask);
DWORD __cdecl TevLineTraceControlDisable(DWORD hDevice, DWORD sessionId, DWORD hAdapter);
DWORD __cdecl TevLineGetStatus(DWORD hDevice, DWORD sessionId, DWORD hAdapter);
DWORD __cdecl TevLinkGetStatus(DWORD hDevice, DWORD sessionId, DWORD hAdapter, DWORD link);
DWORD __cdecl TevLineGetStatistics(DWORD hDevice, DWORD sessionId, DWORD hAdapter);
DWORD __cdecl TevLinkGetStatistics(DWORD hDevice, DWORD sessionId, DWORD hAdapter, DWORD link);
DWORD __cdecl TevLineZeroStatistics(DWORD hDevice, DWORD sessionId, DWORD hAdapter);
DWORD __cdecl TevLinkZeroStatistics(DWORD hDevice, DWORD sessionId, DWORD hAdapter, DWORD link);
DWORD __cdecl GetL2LinkStateString(int state, char** ppText);
DWORD __cdecl GetL3LinkStateString(int state, char** ppText);
}
