/*
 * Simulation control (ZAV_IOCTL_SIM_CONTROL): tests set the adapters, the line, links and calls,
 * add rules, and read back status, configuration and the request log.
 */
#include "ZavDriver.h"

/* Ten characters and the terminator take 22 bytes, which fits the 40-byte name slot. */
static const WCHAR kDefaultName[] = L"ZAVUDEREZ1";

/* What a handler gets for one command. command points to a private copy, not to the system buffer,
   so a handler can write its report to out and still read the command. */
typedef struct SimCall {
    const ZavSimCommand* command;
    void* out; /* the system buffer, for the record a command reports */
    ULONG outLength;
    /* Bytes to return to the caller. It starts at 0, and only the handlers that report a record
       set it. */
    ULONG_PTR information;
} SimCall;

/* Runs under the driver lock, with the command code and the adapter index already range-checked. */
typedef NTSTATUS (*SimHandler)(SimCall* call);

/* Restores adapters, names, rules and log. Sessions, open adapters and their queued replies are
   not touched. Clearing the whole name table first leaves the other slots empty, and OnOpen never
   matches an empty slot. */
void ZavSimReset(void)
{
    ULONG i;
    g_zav.adapterCount = 1;
    RtlZeroMemory(g_zav.names, sizeof(g_zav.names));
    RtlCopyMemory(g_zav.names[0], kDefaultName, sizeof(kDefaultName));
    for (i = 0; i < ZAV_SIM_MAX_ADAPTERS; ++i) ZavAdapterReset(&g_zav.adapters[i]);
    ZavRulesClear();
    ZavLogClear();
}

static NTSTATUS OnReset(SimCall* call)
{
    UNREFERENCED_PARAMETER(call);
    ZavSimReset();
    return STATUS_SUCCESS;
}

static NTSTATUS OnSetAdapters(SimCall* call)
{
    const ZavSimCommand* c = call->command;
    /* Stored without a range check so that registering can report odd counts; OnOpen limits the
       value before using it as a bound. */
    g_zav.adapterCount = c->u.adapters.count;
    RtlCopyMemory(g_zav.names, c->u.adapters.names, sizeof(g_zav.names));
    return STATUS_SUCCESS;
}

/* The line events that simulation control sends, by condition. */
static const ZavLineEvent kConditionEvents[] = {
    ZAV_EV_SIM_DISABLED, ZAV_EV_SIM_ENABLED, ZAV_EV_SIM_ACTIVATING, ZAV_EV_SIM_ACTIVE,
};

static NTSTATUS OnSetLine(SimCall* call)
{
    const ZavSimCommand* c = call->command;
    ZavAdapter* adapter = &g_zav.adapters[c->adapter];
    if (c->u.line.condition != ZAV_SIM_ANY) {
        /* Guards the index into the four-entry event table: 3 selects ZAV_EV_SIM_ACTIVE, 4 is
           refused. Refusing here also leaves the overrides below unchanged. */
        if (c->u.line.condition > ZAV_LINE_ACTIVE) return STATUS_INVALID_PARAMETER;
        ZavLineOnEvent(adapter, kConditionEvents[c->u.line.condition]);
    }
    /* All three overrides are replaced on every accepted command, even when the condition is kept,
       so a test must send ZAV_SIM_FOLLOW for those it does not want. */
    adapter->lineStateOverride = c->u.line.lineState;
    adapter->layer3Override = c->u.line.layer3;
    adapter->l1Override = c->u.line.l1Activation;
    return STATUS_SUCCESS;
}

static NTSTATUS OnSetLink(SimCall* call)
{
    const ZavSimCommand* c = call->command;
    ZavLink* link;
    if (c->u.link.link < 1 || c->u.link.link > ZAV_LINKS) return STATUS_INVALID_PARAMETER;
    /* Links are numbered from 1 in commands and from 0 in the array. */
    link = &g_zav.adapters[c->adapter].links[c->u.link.link - 1];
    link->l2Override = c->u.link.l2State;
    link->l3Override = c->u.link.l3State;
    /* Any value other than 0 and ZAV_SIM_FOLLOW is stored as 1, so 7 also means configured. */
    if (c->u.link.configured != ZAV_SIM_FOLLOW) link->configured = c->u.link.configured ? 1 : 0;
    return STATUS_SUCCESS;
}

static NTSTATUS OnSetCall(SimCall* call)
{
    const ZavSimCommand* c = call->command;
    if (c->u.call.link < 1 || c->u.call.link > ZAV_LINKS || c->u.call.call < 1 ||
        c->u.call.call > ZAV_CALLS)
        return STATUS_INVALID_PARAMETER;
    /* Link 2, call 1 is links[1].callActive[0]. The byte is stored as given and not reduced to 0
       or 1. */
    g_zav.adapters[c->adapter].links[c->u.call.link - 1].callActive[c->u.call.call - 1] =
        c->u.call.active;
    return STATUS_SUCCESS;
}

static NTSTATUS OnAddRule(SimCall* call)
{
    const ZavSimCommand* c = call->command;
    /* A rule with a bad action or value and a full rule table give the same error. */
    return ZavRulesAdd(&c->u.rule) ? STATUS_SUCCESS : STATUS_INVALID_PARAMETER;
}

static NTSTATUS OnClearRules(SimCall* call)
{
    UNREFERENCED_PARAMETER(call);
    ZavRulesClear();
    return STATUS_SUCCESS;
}

static NTSTATUS OnGetStatus(SimCall* call)
{
    const ZavSimCommand* c = call->command;
    const ZavAdapter* adapter = &g_zav.adapters[c->adapter];
    ZavSimStatus status;
    ULONG i;
    ULONG link;
    if (call->outLength < sizeof(status)) return STATUS_BUFFER_TOO_SMALL;
    /* The record is copied out whole, so its reserved bytes must be cleared or they would carry
       stack contents to the caller. */
    RtlZeroMemory(&status, sizeof(status));
    status.condition = adapter->condition;
    ZavLineReport(adapter, &status.lineState, &status.layer3, &status.l1Activation);
    for (link = 1; link <= ZAV_LINKS; ++link) {
        ZavLinkReport(adapter, link, &status.l2State[link - 1], &status.l3State[link - 1]);
        status.configured[link - 1] = adapter->links[link - 1].configured;
        RtlCopyMemory(status.callActive[link - 1], adapter->links[link - 1].callActive, ZAV_CALLS);
    }
    for (i = 0; i < ZAV_MAX_SESSIONS; ++i)
        if (g_zav.sessions[i].id != 0) ++status.sessions;
    /* Open adapters and queued replies are counted over all adapters, gsmOpen only for the adapter
       named in the command. */
    for (i = 0; i < ZAV_MAX_OPENS; ++i) {
        const ZavOpen* open = &g_zav.opens[i];
        if (open->handle == 0) continue;
        ++status.openAdapters;
        status.queuedReplies += open->count;
        if (open->adapter == c->adapter && open->gsmOpen) ++status.gsmOpen;
    }
    ZavCountPending(&status.heldRequests, &status.waitingReceives);
    RtlCopyMemory(call->out, &status, sizeof(status));
    call->information = sizeof(status);
    return STATUS_SUCCESS;
}

static NTSTATUS OnGetConfig(SimCall* call)
{
    const ZavSimCommand* c = call->command;
    /* The size is checked before anything is written; on failure information stays 0. */
    if (call->outLength < sizeof(ZavSimConfig)) return STATUS_BUFFER_TOO_SMALL;
    RtlCopyMemory(call->out, &g_zav.adapters[c->adapter].config, sizeof(ZavSimConfig));
    call->information = sizeof(ZavSimConfig);
    return STATUS_SUCCESS;
}

static NTSTATUS OnGetLog(SimCall* call)
{
    if (call->outLength < sizeof(ZavSimLog)) return STATUS_BUFFER_TOO_SMALL;
    ZavLogCopy((ZavSimLog*)call->out);
    call->information = sizeof(ZavSimLog);
    return STATUS_SUCCESS;
}

static NTSTATUS OnTraffic(SimCall* call)
{
    const ZavSimTraffic* traffic = &call->command->u.traffic;
    /* Only these scripts use the link number. Line up and layer 1 drop are accepted with any value
       in it. */
    BOOLEAN onLink = traffic->script == ZAV_TRAFFIC_CALL || traffic->script == ZAV_TRAFFIC_CLEAR ||
                     traffic->script == ZAV_TRAFFIC_RR_BURST;
    if (traffic->script < ZAV_TRAFFIC_LINE_UP || traffic->script > ZAV_TRAFFIC_RR_BURST)
        return STATUS_INVALID_PARAMETER;
    if (onLink && (traffic->link < 1 || traffic->link > ZAV_LINKS)) return STATUS_INVALID_PARAMETER;
    ZavTrafficRun(call->command->adapter, traffic);
    return STATUS_SUCCESS;
}

/* Indexed by command code 1 to 11; the dispatcher refuses 0 before the NULL entry could be called. */
static const SimHandler kSimHandlers[] = {
    NULL,        OnReset,      OnSetAdapters, OnSetLine,   OnSetLink, OnSetCall,
    OnAddRule,   OnClearRules, OnGetStatus,   OnGetConfig, OnGetLog,  OnTraffic,
};

/* Runs one simulation command and returns its status; the IRP is not completed here. The early
   returns do not write *information, so the caller must have set it beforehand. */
NTSTATUS ZavDispatchSimControl(PIRP irp, ULONG_PTR* information)
{
    PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
    ZavSimCommand command;
    SimCall call;
    NTSTATUS status;
    KIRQL irql;
    if (stack->Parameters.DeviceIoControl.InputBufferLength < sizeof(command) ||
        irp->AssociatedIrp.SystemBuffer == NULL)
        return STATUS_INVALID_PARAMETER;
    /* The output shares the system buffer: take the command first. */
    RtlCopyMemory(&command, irp->AssociatedIrp.SystemBuffer, sizeof(command));
    /* Checking the adapter here for every command lets the handlers index g_zav.adapters directly.
       It also applies to commands that do not use the field, so a test should leave it at 0 there. */
    if (command.command == 0 || command.command >= sizeof(kSimHandlers) / sizeof(kSimHandlers[0]) ||
        command.adapter >= ZAV_SIM_MAX_ADAPTERS)
        return STATUS_INVALID_PARAMETER;
    call.command = &command;
    call.out = irp->AssociatedIrp.SystemBuffer;
    call.outLength = stack->Parameters.DeviceIoControl.OutputBufferLength;
    call.information = 0;
    /* The lock is held for the whole handler, so a report shows one consistent state and no
       request sees a half-applied command. */
    ZavLock(&irql);
    status = kSimHandlers[command.command](&call);
    ZavUnlock(irql);
    *information = call.information;
    return status;
}
