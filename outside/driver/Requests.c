/*
 * The request record of TEV_IOCTL_REQUEST: register, open an adapter, close it, receive the next
 * reply, send a message, unregister. Sessions belong to the device handle that registered them;
 * the replies of an open adapter wait in its queue until a receive takes them, and a receive
 * that finds none waits for the next one.
 */
#include "ZavDriver.h"

/* State of one request while ZavExecuteRequest runs it. It lives on that function's stack, so a
   handler must not keep a pointer to it. A handler reports failure by changing status, which
   starts as STATUS_SUCCESS. */
typedef struct RequestContext {
    PIRP irp;
    UCHAR* record;
    PFILE_OBJECT owner;
    ULONG session;
    const ZavActions* actions;
    /* Other requests that a handler finishes along the way, such as a waiting receive answered by
       a send. They are only gathered here under the lock; ZavDispatchRequest completes them after
       releasing it. */
    PLIST_ENTRY completions;
    NTSTATUS status;
} RequestContext;

/* FALSE: a receive that has to wait for a reply. */
typedef BOOLEAN (*RequestHandler)(RequestContext* context);

/* Number and device handle must both match, so a session number used on another handle is not
   found. Id 0 marks a free slot; OnUnregister leaves the owner in place, so without the test for 0
   a search for 0 could return a slot the same handle has given up. */
static ZavSession* FindSession(ULONG id, PFILE_OBJECT owner)
{
    ULONG i;
    for (i = 0; i < ZAV_MAX_SESSIONS; ++i)
        if (id != 0 && g_zav.sessions[i].id == id && g_zav.sessions[i].owner == owner)
            return &g_zav.sessions[i];
    return NULL;
}

/* Searches by handle alone and does not check the session; FindSessionOpen and RuleSubject add
   that check. The result points into the shared table, whose slot can be reused once the adapter
   is closed. */
ZavOpen* ZavFindOpen(ULONG handle)
{
    ULONG i;
    for (i = 0; i < ZAV_MAX_OPENS; ++i)
        if (handle != 0 && g_zav.opens[i].handle == handle) return &g_zav.opens[i];
    return NULL;
}

static ZavOpen* FindSessionOpen(const RequestContext* c)
{
    ZavOpen* open = ZavFindOpen(ZavRead32(c->record + TEV_REQ_HANDLE));
    return open != NULL && open->session == c->session ? open : NULL;
}

/* Cancels the pending requests while the handle can still be read from the slot. Zeroing then
   frees the slot, because handle 0 means unused, and drops the replies still queued. */
static void CloseOpen(ZavOpen* open, PLIST_ENTRY completions)
{
    ZavCancelPending(NULL, open->handle, completions);
    RtlZeroMemory(open, sizeof(*open));
}

/* The IRP need not be the request being executed: OnSend passes the waiting receive it has just
   taken. Record and log entry are therefore both found through irp. */
static void WriteReceived(PIRP irp, const ZavReply* reply)
{
    UCHAR* record = irp->AssociatedIrp.SystemBuffer;
    ZavSimLogEntry* entry = ZavLogFind((ULONG)(ULONG_PTR)ZAV_IRP_SEQUENCE(irp));
    ZavWrite16(record + TEV_REQ_HEADER_LENGTH, reply->headerLength);
    ZavWrite16(record + TEV_REQ_DATA_LENGTH, reply->dataLength);
    RtlCopyMemory(record + TEV_REQ_RECEIVED, reply->bytes, reply->headerLength + reply->dataLength);
    if (entry != NULL) {
        entry->opcode = ZavMessageOpcode(reply->bytes, reply->headerLength);
        /* A header shorter than TEV_HEADER_LINE carries no address, so the log shows 0 for it. */
        entry->address = reply->headerLength >= TEV_HEADER_LINE
                             ? ZavRead32(reply->bytes + TEV_MSG_ADDRESS)
                             : 0;
        entry->replyStatus = ZavRead32(reply->bytes + TEV_MSG_STATUS);
    }
}

static BOOLEAN OnRegister(RequestContext* c)
{
    ULONG i = 0;
    while (i < ZAV_MAX_SESSIONS && g_zav.sessions[i].id != 0) ++i;
    if (i == ZAV_MAX_SESSIONS) {
        c->status = STATUS_INSUFFICIENT_RESOURCES;
        return TRUE;
    }
    /* Id 0 means a free slot and must not be handed out: after 0xFFFFFFFF the counter wraps to 0
       and is moved on to 1. OnOpen treats handles the same way. */
    g_zav.sessions[i].id = g_zav.nextSessionId++;
    g_zav.sessions[i].owner = c->owner;
    if (g_zav.nextSessionId == 0) g_zav.nextSessionId = 1;
    ZavWrite32(c->record + TEV_REQ_SESSION, g_zav.sessions[i].id);
    /* Reported exactly as simulation control set it, even above the number of name slots; the name
       area always has its fixed size. */
    ZavWrite32(c->record + TEV_REQ_ADAPTER_COUNT, g_zav.adapterCount);
    RtlCopyMemory(c->record + TEV_REQ_NAMES, g_zav.names, TEV_NAME_SLOTS * TEV_NAME_BYTES);
    return TRUE;
}

/* The name as the record carries it: up to 20 characters, zero-terminated when shorter. */
static BOOLEAN NameMatches(const UCHAR* wanted, const USHORT* name)
{
    ULONG i;
    /* An unused name slot matches nothing; otherwise an empty requested name would open it. */
    if (name[0] == 0) return FALSE;
    for (i = 0; i < ZAV_SIM_NAME_CHARS; ++i) {
        USHORT ch = ZavRead16(wanted + 2 * i);
        if (ch != name[i]) return FALSE;
        /* Both names end here, since the characters were just found equal. Whatever follows the
           terminator in the record is ignored. */
        if (ch == 0) return TRUE;
    }
    return TRUE;
}

static BOOLEAN OnOpen(RequestContext* c)
{
    /* The count can be set to any value, for example 12. Limiting it to 8 here keeps the search
       inside the name table. */
    ULONG served = g_zav.adapterCount < ZAV_SIM_MAX_ADAPTERS ? g_zav.adapterCount
                                                             : ZAV_SIM_MAX_ADAPTERS;
    ULONG adapter = 0;
    ULONG slot = 0;
    while (adapter < served && !NameMatches(c->record + TEV_REQ_OPEN_NAME, g_zav.names[adapter]))
        ++adapter;
    while (slot < ZAV_MAX_OPENS && g_zav.opens[slot].handle != 0) ++slot;
    /* Written first so that both refusals below return handle 0. They are reported in the record's
       open status while the IRP itself still succeeds. */
    ZavWrite32(c->record + TEV_REQ_OPEN_HANDLE, 0);
    if (adapter == served) {
        ZavWrite32(c->record + TEV_REQ_OPEN_STATUS, ZAV_OPEN_NO_SUCH_ADAPTER);
    } else if (slot == ZAV_MAX_OPENS) {
        ZavWrite32(c->record + TEV_REQ_OPEN_STATUS, ZAV_OPEN_TOO_MANY);
    } else {
        ZavOpen* open = &g_zav.opens[slot];
        RtlZeroMemory(open, sizeof(*open));
        open->handle = g_zav.nextHandle++;
        if (g_zav.nextHandle == 0) g_zav.nextHandle = 1;
        open->session = c->session;
        open->adapter = adapter;
        ZavWrite32(c->record + TEV_REQ_OPEN_HANDLE, open->handle);
        ZavWrite32(c->record + TEV_REQ_OPEN_STATUS, 0);
    }
    return TRUE;
}

static BOOLEAN OnClose(RequestContext* c)
{
    ZavOpen* open = FindSessionOpen(c);
    /* An unknown handle is reported in the record and the IRP succeeds, whereas receive, send and
       read trace fail the IRP with STATUS_INVALID_HANDLE. */
    ZavWrite32(c->record + TEV_REQ_CLOSE_STATUS, open != NULL ? 0 : ZAV_CLOSE_NO_SUCH_HANDLE);
    if (open != NULL) CloseOpen(open, c->completions);
    return TRUE;
}

static BOOLEAN OnReceive(RequestContext* c)
{
    ZavOpen* open = FindSessionOpen(c);
    if (open == NULL) {
        c->status = STATUS_INVALID_HANDLE;
        return TRUE;
    }
    /* Nothing has been written to the record yet, so the same IRP can be pended and answered later
       by OnSend. */
    if (open->count == 0) return FALSE;
    WriteReceived(c->irp, &open->replies[open->first]);
    /* The queue is a ring: first moves on by one and returns to 0 after the last slot, while count
       tells how many replies are left. */
    open->first = (open->first + 1) % ZAV_MAX_REPLIES;
    --open->count;
    return TRUE;
}

/* Carries out the message at once and passes its reply on: to a receive already waiting, or else
   to the end of the adapter's queue. */
static BOOLEAN OnSend(RequestContext* c)
{
    ZavOpen* open = FindSessionOpen(c);
    ULONG headerLength = ZavRead16(c->record + TEV_REQ_HEADER_LENGTH);
    ULONG dataLength = ZavRead16(c->record + TEV_REQ_DATA_LENGTH);
    ZavSimLogEntry* entry = ZavLogFind((ULONG)(ULONG_PTR)ZAV_IRP_SEQUENCE(c->irp));
    ZavReply reply;
    PIRP receive;
    if (open == NULL) {
        c->status = STATUS_INVALID_HANDLE;
        return TRUE;
    }
    /* Both lengths were read as 16-bit values, so their sum is at most 131070 and cannot overflow
       a ULONG. */
    if (headerLength + dataLength > TEV_MAX_SENT) {
        c->status = STATUS_INVALID_PARAMETER;
        return TRUE;
    }
    /* Room for the reply is settled before the message is carried out, so a send refused for a
       full queue has no effect on the adapter. A waiting receive needs no queue slot, which is why
       it is looked for first. */
    receive = ZavTakeWaiting(open->handle);
    if (receive == NULL && open->count == ZAV_MAX_REPLIES) {
        /* The caller sends without receiving the replies. */
        c->status = STATUS_INSUFFICIENT_RESOURCES;
        return TRUE;
    }
    ZavCarryOutMessage(open, c->record + TEV_REQ_SENT, headerLength, dataLength, c->actions, &reply);
    if (entry != NULL) entry->replyStatus = ZavRead32(reply.bytes + TEV_MSG_STATUS);
    if (receive != NULL) {
        WriteReceived(receive, &reply);
        /* Finishing only fills in the result. The receive is completed from the completions list
           once the lock is released. */
        ZavFinishRequest(receive, STATUS_SUCCESS);
        InsertTailList(c->completions, &receive->Tail.Overlay.ListEntry);
    } else {
        /* The free slot behind the newest reply: with first 2 and count 3 the replies occupy slots
           2 to 4 and this one goes to 5, modulo the ring size. */
        open->replies[(open->first + open->count) % ZAV_MAX_REPLIES] = reply;
        ++open->count;
    }
    return TRUE;
}

static BOOLEAN OnUnregister(RequestContext* c)
{
    ULONG i;
    for (i = 0; i < ZAV_MAX_OPENS; ++i)
        if (g_zav.opens[i].handle != 0 && g_zav.opens[i].session == c->session)
            CloseOpen(&g_zav.opens[i], c->completions);
    /* Cannot be NULL: ZavExecuteRequest found this session just before calling the handler. It is
       cleared last because the loop above still compares against its number. */
    FindSession(c->session, c->owner)->id = 0;
    return TRUE;
}

static BOOLEAN OnReadTrace(RequestContext* c)
{
    ZavOpen* open = FindSessionOpen(c);
    ULONG used;
    ULONG count;
    if (open == NULL) {
        c->status = STATUS_INVALID_HANDLE;
        return TRUE;
    }
    /* Events may fill the record from their offset up to its end; count and used tell the caller
       how much of that area is valid. */
    count = ZavTraceTake(open, c->record + TEV_REQ_TRACE_EVENTS,
                         TEV_REQUEST_SIZE - TEV_REQ_TRACE_EVENTS, &used);
    ZavWrite16(c->record + TEV_REQ_TRACE_COUNT, (USHORT)count);
    ZavWrite16(c->record + TEV_REQ_TRACE_BYTES, (USHORT)used);
    return TRUE;
}

/* Indexed by request code, so the position of each entry matters: code 16 is OnReadTrace, and
   codes 0 and 7 to 15 are refused through their NULL entries. */
static const RequestHandler kHandlers[] = {
    NULL, OnRegister, OnOpen, OnClose, OnReceive, OnSend, OnUnregister,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, OnReadTrace,
};

/* Frees every session of one device handle together with its open adapters. The session is zeroed
   after its adapters because they are matched by its id; free adapter slots hold session 0 and
   never match. */
void ZavReleaseOwner(PFILE_OBJECT owner)
{
    ULONG i;
    ULONG j;
    for (i = 0; i < ZAV_MAX_SESSIONS; ++i) {
        if (g_zav.sessions[i].id == 0 || g_zav.sessions[i].owner != owner) continue;
        for (j = 0; j < ZAV_MAX_OPENS; ++j)
            if (g_zav.opens[j].session == g_zav.sessions[i].id)
                RtlZeroMemory(&g_zav.opens[j], sizeof(g_zav.opens[j]));
        RtlZeroMemory(&g_zav.sessions[i], sizeof(g_zav.sessions[i]));
    }
}

/* Records the result in the IRP and the log but does not complete the IRP, so it can be called
   under the lock. */
void ZavFinishRequest(PIRP irp, NTSTATUS status)
{
    ZavSimLogEntry* entry = ZavLogFind((ULONG)(ULONG_PTR)ZAV_IRP_SEQUENCE(irp));
    irp->IoStatus.Status = status;
    /* With buffered transfer this is the number of bytes copied back to the caller: the whole
       record on success, none on failure. */
    irp->IoStatus.Information = NT_SUCCESS(status) ? TEV_REQUEST_SIZE : 0;
    if (entry != NULL) {
        entry->ntStatus = (ULONG)status;
        entry->answered = 1;
    }
}

/* Runs one request under the caller's lock. TRUE means the IRP has its final status and the caller
   has to complete it; FALSE means a receive found no reply, and the caller must pend the IRP. */
BOOLEAN ZavExecuteRequest(PIRP irp, const ZavActions* actions, PLIST_ENTRY completions)
{
    RequestContext context;
    ULONG code;
    context.irp = irp;
    context.record = irp->AssociatedIrp.SystemBuffer;
    context.owner = IoGetCurrentIrpStackLocation(irp)->FileObject;
    context.session = ZavRead32(context.record + TEV_REQ_SESSION);
    context.actions = actions;
    context.completions = completions;
    context.status = STATUS_SUCCESS;
    code = ZavRead32(context.record + TEV_REQ_CODE);
    /* The range is tested before the table is read. Registering is the one request that needs no
       existing session; the others must name one that belongs to this device handle. */
    if (code >= sizeof(kHandlers) / sizeof(kHandlers[0]) || kHandlers[code] == NULL) {
        context.status = STATUS_INVALID_DEVICE_REQUEST;
    } else if (code != ZAV_REQ_REGISTER && FindSession(context.session, context.owner) == NULL) {
        context.status = STATUS_INVALID_HANDLE;
    } else if (!kHandlers[code](&context)) {
        return FALSE;
    }
    ZavFinishRequest(irp, context.status);
    return TRUE;
}

/* Opcode and link that the rules match: those of the message sent, or of the reply a receive
 * would take now. */
static void RuleSubject(const UCHAR* record, PFILE_OBJECT owner, ULONG* opcode, ULONG* link)
{
    ULONG code = ZavRead32(record + TEV_REQ_CODE);
    *opcode = 0;
    *link = 0;
    if (code == ZAV_REQ_SEND) {
        ULONG length = ZavRead16(record + TEV_REQ_HEADER_LENGTH);
        /* The length comes from the caller and OnSend has not checked it yet, so it is cut here to
           keep the lookups inside the message area. */
        if (length > TEV_MAX_SENT) length = TEV_MAX_SENT;
        *opcode = ZavMessageOpcode(record + TEV_REQ_SENT, length);
        *link = ZavMessageLink(record + TEV_REQ_SENT, length);
    } else if (code == ZAV_REQ_RECEIVE) {
        ZavOpen* open = ZavFindOpen(ZavRead32(record + TEV_REQ_HANDLE));
        /* Ownership is checked through the adapter's own session, so a handle that belongs to
           another device handle yields opcode and link 0. The reply is only looked at and stays
           queued. */
        if (open != NULL && open->count > 0 &&
            FindSession(open->session, owner) != NULL) {
            const ZavReply* reply = &open->replies[open->first];
            *opcode = ZavMessageOpcode(reply->bytes, reply->headerLength);
            *link = ZavMessageLink(reply->bytes, reply->headerLength);
        }
    }
}

NTSTATUS ZavDispatchRequest(PIRP irp)
{
    PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
    UCHAR* record = irp->AssociatedIrp.SystemBuffer;
    LIST_ENTRY completions;
    ZavActions actions;
    ZavSimLogEntry* entry;
    ULONG code;
    ULONG opcode;
    ULONG link;
    KIRQL irql;
    NTSTATUS status;

    /* Both sizes must be exact: the code below reads and writes the record at fixed offsets
       without further checks. */
    if (stack->Parameters.DeviceIoControl.InputBufferLength != TEV_REQUEST_SIZE ||
        stack->Parameters.DeviceIoControl.OutputBufferLength != TEV_REQUEST_SIZE || record == NULL) {
        irp->IoStatus.Status = STATUS_INVALID_PARAMETER;
        irp->IoStatus.Information = 0;
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return STATUS_INVALID_PARAMETER;
    }

    InitializeListHead(&completions);
    ZavLock(&irql);
    code = ZavRead32(record + TEV_REQ_CODE);
    if (code == ZAV_REQ_READ_TRACE) {
        /* Polled all the time while tracing: neither logged nor subject to rules. */
        ZAV_IRP_SEQUENCE(irp) = NULL;
        RtlZeroMemory(&actions, sizeof(actions));
        /* The result can be ignored because OnReadTrace always returns TRUE: the IRP is finished
           here and never pends. */
        ZavExecuteRequest(irp, &actions, &completions);
        /* Read before completion, since the IRP must not be touched after IoCompleteRequest. */
        status = irp->IoStatus.Status;
        ZavUnlock(irql);
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return status;
    }
    RuleSubject(record, stack->FileObject, &opcode, &link);
    ZAV_IRP_SEQUENCE(irp) = (PVOID)(ULONG_PTR)ZavLogArrival(
        code, ZavRead32(record + TEV_REQ_SESSION),
        code == ZAV_REQ_REGISTER || code == ZAV_REQ_UNREGISTER ? 0
                                                               : ZavRead32(record + TEV_REQ_HANDLE));
    ZAV_IRP_FLAGS(irp) = NULL;
    ZAV_IRP_VALUE(irp) = NULL;
    entry = ZavLogFind((ULONG)(ULONG_PTR)ZAV_IRP_SEQUENCE(irp));
    if (entry != NULL && code == ZAV_REQ_SEND) {
        ULONG length = ZavRead16(record + TEV_REQ_HEADER_LENGTH);
        entry->opcode = opcode;
        entry->address = length >= TEV_HEADER_LINE && length <= TEV_MAX_SENT &&
                                 ZavRead16(record + TEV_REQ_SENT + TEV_MSG_CLASS) == TEV_CLASS_LINE
                             ? ZavRead32(record + TEV_REQ_SENT + TEV_MSG_ADDRESS)
                             : 0;
        entry->channel = record[TEV_REQ_CHANNEL];
    }
    ZavRulesMatch(code, opcode, link, &actions);

    /* Order of precedence: a failure without a hold wins at once, even over a never rule; then
       hold or never pends the request; only otherwise is it executed now. */
    if (actions.fail && !actions.hold) {
        ZavFinishRequest(irp, (NTSTATUS)actions.failStatus);
        status = irp->IoStatus.Status;
    } else if (actions.hold || actions.never) {
        /* A held request that also fails fails when its time has come. */
        ZAV_IRP_FLAGS(irp) = (PVOID)(ULONG_PTR)((actions.never ? ZAV_IRP_NEVER : 0) |
                                                 (actions.replyStatus ? ZAV_IRP_REPLY_STATUS : 0) |
                                                 (actions.fail ? ZAV_IRP_FAIL : 0));
        /* There is one value for two uses, and the failure status takes it. With a hold of 500, a
           failure and a reply status all matched, the failure status is stored. */
        ZAV_IRP_VALUE(irp) = (PVOID)(ULONG_PTR)(actions.fail ? actions.failStatus
                                                              : actions.replyStatusValue);
        ZavPendHeld(irp, ZavNowMs() + actions.holdMs, &completions);
        status = STATUS_PENDING;
    } else if (ZavExecuteRequest(irp, &actions, &completions)) {
        status = irp->IoStatus.Status;
    } else {
        ZavPendWaiting(irp, &completions);
        status = STATUS_PENDING;
    }
    ZavUnlock(irql);
    /* Completion can run other drivers' code or let the caller send again, so it happens only
       after the lock is released. */
    ZavCompleteList(&completions);
    /* A pended IRP may already have been completed elsewhere by now. That is why the decision
       rests on the local status and not on the IRP. */
    if (status != STATUS_PENDING) IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}
