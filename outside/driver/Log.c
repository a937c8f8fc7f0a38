/*
 * The log of requests as they arrived, kept in a ring of the last ZAV_SIM_LOG_ENTRIES, so that
 * tests can see which requests and messages were sent, in which order, and how each ended.
 */
#include "ZavDriver.h"

void ZavLogClear(void)
{
    RtlZeroMemory(g_zav.log, sizeof(g_zav.log));
    g_zav.logTotal = 0;
}

ULONG ZavLogArrival(ULONG request, ULONG session, ULONG handle)
{
    ULONG sequence = ++g_zav.logTotal;
    ZavSimLogEntry* entry = &g_zav.log[sequence % ZAV_SIM_LOG_ENTRIES];
    RtlZeroMemory(entry, sizeof(*entry));
    entry->sequence = sequence;
    entry->request = request;
    entry->session = session;
    entry->adapterHandle = handle;
    entry->ntStatus = (ULONG)STATUS_PENDING;
    return sequence;
}

/* The entry of a request, or NULL when it has left the ring or the log was reset. */
ZavSimLogEntry* ZavLogFind(ULONG sequence)
{
    ZavSimLogEntry* entry = &g_zav.log[sequence % ZAV_SIM_LOG_ENTRIES];
    return sequence != 0 && entry->sequence == sequence ? entry : NULL;
}

void ZavLogCopy(ZavSimLog* out)
{
    ULONG count = g_zav.logTotal < ZAV_SIM_LOG_ENTRIES ? g_zav.logTotal : ZAV_SIM_LOG_ENTRIES;
    ULONG first = g_zav.logTotal - count + 1;
    ULONG i;
    RtlZeroMemory(out, sizeof(*out));
    out->total = g_zav.logTotal;
    out->count = count;
    for (i = 0; i < count; ++i) out->entries[i] = g_zav.log[(first + i) % ZAV_SIM_LOG_ENTRIES];
}
