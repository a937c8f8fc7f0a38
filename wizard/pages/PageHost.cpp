/*
 * Keeps one host pointer for the whole program, null until SetCurrent is called and not owned
 * here.
 */
#include "PageHost.h"

namespace {
CPageHost* g_host = nullptr;
}  // namespace

CPageHost* CPageHost::Current() {
    return g_host;
}

void CPageHost::SetCurrent(CPageHost* host) {
    g_host = host;
}
