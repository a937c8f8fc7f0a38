// The name a new location profile is entered under: the name given, or when the profiles hold
// it already (a removed profile counts until the wizard ends; case does not count, as the
// profiles are registry keys) that name followed by the first number from 1 that is free: Home,
// Home1, Home2 ...
#pragma once
#include "CString.h"

class CMapStringToOb;

CString UniqueProfileName(const CMapStringToOb& profiles, const CString& name);
