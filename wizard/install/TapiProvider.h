// Registration of the WAN telephony service provider "wan.tsp" in the "Providers" section of the
// telephony configuration file, done at every exit of the wizard.
#pragma once
#include "CString.h"

// The telephony configuration file of this Windows: the Windows directory + "\telephon.ini".
CString TelephonyIniPath();

// Enters "wan.tsp" as the next provider of `iniPath` when the section lists providers and none of
// them is "wan.tsp" (in any case). Sets `restartNeeded` when it enters it. A missing file, section
// or "NumProviders" key, or a malformed section (see TapiProviders.h), leaves everything
// untouched; nothing is reported.
void RegisterTapiProvider(const char* iniPath, int& restartNeeded);
