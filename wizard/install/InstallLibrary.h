// The adapter's install library, called at the end of an installation: the driver class instance
// of the adapter names it (value "InstallDll", a file of the system directory), and its procedure
// "InstallDllProcedure" gets the adapter's driver instance text.
#pragma once
#include <windows.h>

#include "CString.h"

// TRUE when `name` is a bare file name: no drive, no path separator, no "..", so that loading it
// from the system directory cannot reach a file elsewhere.
BOOL IsPlainFileName(const char* name);

// Loads the install library of the driver class instance `tevNetInstance` from `systemDir` and
// calls its procedure with that instance text. TRUE when it was called or the instance names no
// library; FALSE when the instance key does not open, or the library or its procedure cannot be
// had, or the name leads out of the system directory. Nothing is reported to the user.
BOOL RunInstallDll(const char* tevNetInstance, const char* systemDir);
