// The name a new location profile is entered under: the name given, or when the profiles hold
// it already (a removed profile counts until the wizard ends; case does not count, as the
// profiles are registry keys) that name followed by the first number from 1 that is free: Home,
// Home1, Home2 ... A name made unique stays within the longest name that the line reads back:
// the number then takes the place of the name's last characters.
#pragma once
#include "CString.h"

class CMapStringToOb;

// The longest profile name that the line reads back (its names are read into 128-byte buffers).
constexpr int kMaxProfileNameLength = 127;

CString UniqueProfileName(const CMapStringToOb& profiles, const CString& name);
