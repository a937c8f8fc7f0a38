// The registry that a fuzz input describes, for the fuzz targets of the registry readers. The
// input is a series of steps from a current key (at first HKEY_LOCAL_MACHINE):
//   0 name             go to the subkey `name` of the current key, making it when absent
//   1                  go to the parent key
//   2 name type length bytes...
//                      set a value of the current key
//   3 anchor           go to the key `anchors[anchor]` below HKEY_LOCAL_MACHINE, made when absent
// (the step is its byte modulo 4). A name byte below the number of `names` is that name; any other
// byte n is a name of its own of n % 48 bytes from the input (0xFF: of 100 to 355 bytes), with a
// backslash or a zero replaced, as a registry name cannot hold them. The type byte modulo 8 is
// one of REG_SZ (three times), REG_DWORD, REG_BINARY, REG_EXPAND_SZ, REG_NONE and 0x12345678.
// A length byte below 0xF0 takes that many bytes from the input (a short input gives the digit
// 7 for the rest); 0xF0 and above makes a value of 100 to 1600 copies of the next byte. No name
// or value holds CMemoryValueSource::kBeyondValue (0xFF becomes 0xFE). At most 600 keys are made.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "MemoryValueSource.h"

void BuildFuzzRegistry(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& names,
                       const std::vector<std::string>& anchors, CMemoryValueSource& registry);

// For a target's LLVMFuzzerInitialize: inputs of at most 1024 bytes, unless the command line
// sets -max_len. A registry of a few hundred keys and values is all a reader ever walks; longer
// inputs only make each run slower.
void LimitFuzzInputLength(int* argc, char*** argv);

// What is wrong with a text that a reader took from the registry in memory: longer than `limit`
// characters, or holding bytes from beyond the value it was read from. Null when nothing is.
const char* RegistryTextFault(const CString& text, int limit);
