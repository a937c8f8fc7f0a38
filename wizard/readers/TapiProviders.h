// The registration of the WAN telephony service provider "wan.tsp" in the "Providers" section of
// the telephony configuration file, over that section.
#pragma once
#include "ProfileSection.h"

// Enters "wan.tsp" as the next provider when the section lists providers and none of them is
// "wan.tsp" (in any case); true when it entered it. A missing file, section or "NumProviders" key
// leaves everything untouched, and so does a malformed section: a count that is no number of
// providers (empty, negative, too large) or that does not match the providers listed (one of
// those counted is missing, or the slot behind them is taken).
bool RegisterTapiProvider(ProfileSection& providers);
