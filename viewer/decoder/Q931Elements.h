#pragma once

#include "CString.h"

#include <cstdint>
#include <span>

// Names and values of the Q.931 information elements of codeset 0. Value decoders read only the
// element's own contents (the octets behind its length octet, `contents`): a part of a value
// whose octets the element does not hold is left out, and a value with no part left is empty.

// Longest value text a row shows.
constexpr int kElementValueWidth = 45;

// Name of a single-octet element (identifier with bit 7 set).
const char* SingleOctetElementName(int nId);
// Value of a single-octet element: the congestion level's text, else empty.
CString SingleOctetElementValue(int nId);

// Name of a variable-length element; "UNDEFINED [%02X]" of identifiers that codeset 0 lacks.
CString VariableElementName(int nId);
// The name field of a row: "%-15s" of the name of a single-octet element (identifier with bit 7
// set) or of a variable-length one, shared by every row of that identifier.
CString ElementNameField(int nId);
// Decoded value of a variable-length element, empty for elements without a value decoder.
CString VariableElementValue(int nId, std::span<const std::uint8_t> contents);
