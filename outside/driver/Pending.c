/*
 * Requests answered later. The device host runs one dispatch call at a time for every process,
 * so nothing waits inside a dispatch routine: a request held by a rule is pended and answered by
 * the worker thread when its time has come, a receive without a reply is pended until a send
 * produces one. Every pended IRP has a cancel routine; the device host calls it on CancelIo and
 * when the process exits.
 */
#include "ZavDriver.h"

static HANDLE g_workerHandle;

static VOID NTAPI OnCancel(PDEVICE_OBJECT device, PIRP irp)
{
    KIRQL irql;
    UNREFERENCED_PARAMETER(device);
    IoReleaseCancelSpinLock(irp->CancelIrql);
    ZavLock(&irql);
    RemoveEntryList(&irp->Tail.Overlay.ListEntry);
    ZavFinishRequest(irp, STATUS_CANCELLED);
    ZavUnlock(irql);
    IoCompleteRequest(irp, IO_NO_INCREMENT);
}

/* Puts the IRP on a list with the cancel routine set. When it was cancelled before, it goes to
 * `completions` as cancelled instead. */
static BOOLEAN Pend(PIRP irp, PLIST_ENTRY list, PLIST_ENTRY completions)
{
    IoMarkIrpPending(irp);
    InsertTailList(list, &irp->Tail.Overlay.ListEntry);
    IoSetCancelRoutine(irp, OnCancel);
    if (irp->Cancel && IoSetCancelRoutine(irp, NULL) != NULL) {
        RemoveEntryList(&irp->Tail.Overlay.ListEntry);
        ZavFinishRequest(irp, STATUS_CANCELLED);
        InsertTailList(completions, &irp->Tail.Overlay.ListEntry);
        return FALSE;
    }
    return TRUE;
}

BOOLEAN ZavPendHeld(PIRP irp, ULONG dueMs, PLIST_ENTRY completions)
{
    ZAV_IRP_DUE(irp) = (PVOID)(ULONG_PTR)dueMs;
    if (!Pend(irp, &g_zav.held, completions)) return FALSE;
    KeSetEvent(&g_zav.wake, IO_NO_INCREMENT, FALSE);
    return TRUE;
}

BOOLEAN ZavPendWaiting(PIRP irp, PLIST_ENTRY completions)
{
    return Pend(irp, &g_zav.waiting, completions);
}

static ULONG RecordHandle(PIRP irp)
{
    return ZavRead32((const UCHAR*)irp->AssociatedIrp.SystemBuffer + TEV_REQ_HANDLE);
}

static ULONG RecordCode(PIRP irp)
{
    return ZavRead32((const UCHAR*)irp->AssociatedIrp.SystemBuffer + TEV_REQ_CODE);
}

/* Takes an IRP off its list unless its cancel routine is already running (which then does). */
static BOOLEAN Claim(PIRP irp)
{
    if (IoSetCancelRoutine(irp, NULL) == NULL) return FALSE;
    RemoveEntryList(&irp->Tail.Overlay.ListEntry);
    return TRUE;
}

PIRP ZavTakeWaiting(ULONG handle)
{
    PLIST_ENTRY entry;
    for (entry = g_zav.waiting.Flink; entry != &g_zav.waiting; entry = entry->Flink) {
        PIRP irp = CONTAINING_RECORD(entry, IRP, Tail.Overlay.ListEntry);
        if (RecordHandle(irp) == handle && Claim(irp)) return irp;
    }
    return NULL;
}

static BOOLEAN Belongs(PIRP irp, PFILE_OBJECT owner, ULONG handle)
{
    ULONG code = RecordCode(irp);
    if (owner != NULL && IoGetCurrentIrpStackLocation(irp)->FileObject != owner) return FALSE;
    if (handle == 0) return TRUE;
    return (code == ZAV_REQ_RECEIVE || code == ZAV_REQ_SEND) && RecordHandle(irp) == handle;
}

static void CancelFrom(PLIST_ENTRY list, PFILE_OBJECT owner, ULONG handle, PLIST_ENTRY completions)
{
    PLIST_ENTRY entry = list->Flink;
    while (entry != list) {
        PIRP irp = CONTAINING_RECORD(entry, IRP, Tail.Overlay.ListEntry);
        entry = entry->Flink;
        if (Belongs(irp, owner, handle) && Claim(irp)) {
            ZavFinishRequest(irp, STATUS_CANCELLED);
            InsertTailList(completions, &irp->Tail.Overlay.ListEntry);
        }
    }
}

void ZavCancelPending(PFILE_OBJECT owner, ULONG handle, PLIST_ENTRY completions)
{
    CancelFrom(&g_zav.held, owner, handle, completions);
    CancelFrom(&g_zav.waiting, owner, handle, completions);
}

static ULONG CountList(const LIST_ENTRY* list)
{
    const LIST_ENTRY* entry;
    ULONG count = 0;
    for (entry = list->Flink; entry != list; entry = entry->Flink) ++count;
    return count;
}

void ZavCountPending(uint32_t* held, uint32_t* waiting)
{
    *held = CountList(&g_zav.held);
    *waiting = CountList(&g_zav.waiting);
}

static BOOLEAN IsNever(PIRP irp) { return ((ULONG_PTR)ZAV_IRP_FLAGS(irp) & ZAV_IRP_NEVER) != 0; }

/* Milliseconds until the next held request is due; MAXULONG when none is. */
static ULONG NextDue(ULONG now)
{
    PLIST_ENTRY entry;
    ULONG next = MAXULONG;
    for (entry = g_zav.held.Flink; entry != &g_zav.held; entry = entry->Flink) {
        PIRP irp = CONTAINING_RECORD(entry, IRP, Tail.Overlay.ListEntry);
        LONG left = (LONG)((ULONG)(ULONG_PTR)ZAV_IRP_DUE(irp) - now);
        if (IsNever(irp)) continue;
        if (left < 0) left = 0;
        if ((ULONG)left < next) next = (ULONG)left;
    }
    return next;
}

/* Runs the held requests whose time has come, as if they had just arrived. */
static void ReleaseDue(ULONG now, PLIST_ENTRY completions)
{
    PLIST_ENTRY entry = g_zav.held.Flink;
    while (entry != &g_zav.held) {
        PIRP irp = CONTAINING_RECORD(entry, IRP, Tail.Overlay.ListEntry);
        ULONG flags = (ULONG)(ULONG_PTR)ZAV_IRP_FLAGS(irp);
        ZavActions actions;
        entry = entry->Flink;
        if (IsNever(irp) || (LONG)(now - (ULONG)(ULONG_PTR)ZAV_IRP_DUE(irp)) < 0) continue;
        if (!Claim(irp)) continue;
        if (flags & ZAV_IRP_FAIL) {
            ZavFinishRequest(irp, (NTSTATUS)(ULONG_PTR)ZAV_IRP_VALUE(irp));
            InsertTailList(completions, &irp->Tail.Overlay.ListEntry);
            continue;
        }
        RtlZeroMemory(&actions, sizeof(actions));
        actions.replyStatus = (flags & ZAV_IRP_REPLY_STATUS) != 0;
        actions.replyStatusValue = (ULONG)(ULONG_PTR)ZAV_IRP_VALUE(irp);
        if (ZavExecuteRequest(irp, &actions, completions))
            InsertTailList(completions, &irp->Tail.Overlay.ListEntry);
        else
            ZavPendWaiting(irp, completions);
    }
}

static VOID NTAPI Worker(PVOID context)
{
    UNREFERENCED_PARAMETER(context);
    for (;;) {
        LIST_ENTRY completions;
        LARGE_INTEGER timeout;
        ULONG wait;
        KIRQL irql;
        ZavLock(&irql);
        wait = NextDue(ZavNowMs());
        ZavUnlock(irql);
        timeout.QuadPart = -(LONGLONG)wait * 10000;
        KeWaitForSingleObject(&g_zav.wake, Executive, KernelMode, FALSE,
                              wait == MAXULONG ? NULL : &timeout);
        if (g_zav.stopping) break;
        InitializeListHead(&completions);
        ZavLock(&irql);
        ReleaseDue(ZavNowMs(), &completions);
        ZavUnlock(irql);
        ZavCompleteList(&completions);
    }
    PsTerminateSystemThread(STATUS_SUCCESS);
}

NTSTATUS ZavStartWorker(void)
{
    NTSTATUS status = PsCreateSystemThread(&g_workerHandle, THREAD_ALL_ACCESS, NULL, NULL, NULL,
                                           Worker, NULL);
    if (!NT_SUCCESS(status)) return status;
    status = ObReferenceObjectByHandle(g_workerHandle, THREAD_ALL_ACCESS, NULL, KernelMode,
                                       &g_zav.worker, NULL);
    if (!NT_SUCCESS(status)) g_zav.worker = NULL;
    return STATUS_SUCCESS;
}

void ZavStopWorker(void)
{
    g_zav.stopping = TRUE;
    KeSetEvent(&g_zav.wake, IO_NO_INCREMENT, FALSE);
    if (g_zav.worker != NULL) {
        KeWaitForSingleObject(g_zav.worker, Executive, KernelMode, FALSE, NULL);
        ObDereferenceObject(g_zav.worker);
        g_zav.worker = NULL;
    }
    ZwClose(g_workerHandle);
}
