// Pumps the thread's messages until a condition holds or a time limit passes. Tests wait for what
// they expect this way, never for a fixed time.
#pragma once
#include <windows.h>

#include <functional>

namespace support {

// TRUE as soon as done() holds; FALSE when timeoutMs passed first. Messages are dispatched
// meanwhile, so windows of the test thread work and sent messages from other processes arrive.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);

// Dispatches what is queued now, without waiting.
void PumpPending();

}  // namespace support
