// The version text of a PCI adapter's firmware image: after byte 1024 the image holds a
// signature line beginning with 'S' and the lines that follow it.
#pragma once
#include <cstddef>
#include <cstdio>

#include "CString.h"

// Reads the signature line and the two lines after it from an open image into `out`, one after
// another, each with its zero byte (each line cut to what still fits; a line for which not even
// its zero byte is left is dropped); writes them to the standard output as it goes. Nothing is
// stored when no 'S' follows byte 1024. Returns the number of lines stored.
int ReadFirmwareSignature(FILE* file, char* out, size_t outSize);

// The line after the signature in what ReadFirmwareSignature stored into `lines` (`size` bytes),
// without its line end; false, leaving `version` as it was, when no such line was stored.
bool FirmwareVersionFromLines(const char* lines, size_t size, int stored, CString& version);

// The firmware text that a product page shows: the line after the signature, without its line
// end; false when the image cannot be opened or holds no such line.
bool ReadFirmwareVersion(const char* path, CString& version);
