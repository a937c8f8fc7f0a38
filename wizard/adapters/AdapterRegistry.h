// Where the adapters live in the registry (all under HKEY_LOCAL_MACHINE), and the install-time
// search that links an adapter to its driver's class instance.
#pragma once
#include <windows.h>

#include "CString.h"

// An adapter's network class instance key: this followed by the instance name.
constexpr char kNetClassPath[] = "System\\CurrentControlSet\\Services\\Class\\Net\\";
// The driver's class key and the two spellings its instances are addressed by (the registry
// ignores the case).
constexpr char kTevClassPath[] = "System\\CurrentControlSet\\Services\\Class\\Tev";
constexpr char kTevLoadPath[] = "System\\CurrentControlSet\\Services\\Class\\TEV\\";
constexpr char kTevWritePath[] = "System\\CurrentControlSet\\Services\\Class\\Tev\\";

// Walks the driver's class instances and links every one whose DevLoader is exactly the driver's
// name to the adapter: its TevNetInstance value (in netClassKey) and `tevNetInstance` take the
// instance's name in turn, so that the last match stays. Nothing happens without the class key.
void LinkDriverInstance(const CString& netClassKey, CString& tevNetInstance);
