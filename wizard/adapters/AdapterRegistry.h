// Where the adapters live in the registry (all under HKEY_LOCAL_MACHINE), and the install-time
// search that links an adapter to its driver's class instance.
#pragma once
#include <windows.h>

#include "CString.h"

#include "AdapterKeys.h"

// Walks the driver's class instances and links every one whose DevLoader is exactly the driver's
// name to the adapter: its TevNetInstance value (in netClassKey) and `tevNetInstance` take the
// instance's name in turn, so that the last match stays. Nothing happens without the class key.
void LinkDriverInstance(const CString& netClassKey, CString& tevNetInstance);
