/*
 * Internal state of the simulated adapter driver. One global ZavDriverState, guarded by one spin
 * lock: the device host runs dispatch routines on one thread, the worker thread answers held
 * requests, and cancel routines run on whichever thread cancels.
 */
#ifndef ZAVUDEREZ_ZAV_DRIVER_H
#define ZAVUDEREZ_ZAV_DRIVER_H

#include <ntddk.h>

#include "SimControl.h"
#include "TevWire.h"

#define ZAV_MAX_SESSIONS 32
#define ZAV_MAX_OPENS 32
#define ZAV_MAX_REPLIES 8
#define ZAV_MAX_RULES 16
#define ZAV_LINKS 2
#define ZAV_CALLS 2
#define ZAV_TRACE_EVENTS 64
#define ZAV_TRACE_BYTES 64

/* Events that move the simulated line between its conditions. */
typedef enum ZavLineEvent {
    ZAV_EV_DISABLE,        /* TevLineDisable */
    ZAV_EV_ENABLE,         /* TevLineEnable */
    ZAV_EV_SIM_DISABLED,   /* simulation control sets a condition */
    ZAV_EV_SIM_ENABLED,
    ZAV_EV_SIM_ACTIVATING,
    ZAV_EV_SIM_ACTIVE,
    ZAV_EV_COUNT
} ZavLineEvent;

typedef struct ZavLink {
    UCHAR l2Override; /* ZAV_SIM_FOLLOW or a raw state */
    UCHAR l3Override;
    UCHAR configured;
    UCHAR callActive[ZAV_CALLS];
    UCHAR sendState;    /* V(S) and V(R) of the terminal's side of the LAPD link */
    UCHAR receiveState;
    ULONG changedMs;    /* counters zeroed or link state changed */
    ULONG inOctets;     /* frames from the network */
    ULONG inPackets;
    ULONG outOctets;    /* frames from the terminal */
    ULONG outPackets;
} ZavLink;

typedef struct ZavAdapter {
    ULONG condition;   /* ZavLineCondition */
    ULONG resume;      /* the condition TevLineEnable returns to */
    UCHAR lineStateOverride;
    UCHAR layer3Override;
    UCHAR l1Override;
    ZavLink links[ZAV_LINKS];
    ZavSimConfig config;
    ULONG lineChangedMs;
    USHORT referenceNumber; /* Ri of the next TEI identity request */
} ZavAdapter;

/* One traced event of the line, waiting for the open adapter's read-trace request. */
typedef struct ZavTraceEvent {
    UCHAR type;      /* trace record type: 1 ASCII, 3 D-channel frame, 7 layer 1 */
    UCHAR direction; /* D-channel: 0x01 from the network, 0x00 from the terminal */
    UCHAR link;
    UCHAR length;
    UCHAR bytes[ZAV_TRACE_BYTES];
} ZavTraceEvent;

typedef struct ZavSession {
    ULONG id; /* 0: free slot */
    PFILE_OBJECT owner;
} ZavSession;

typedef struct ZavReply {
    USHORT headerLength;
    USHORT dataLength;
    UCHAR bytes[TEV_MAX_RECEIVED];
} ZavReply;

/* An adapter opened by a session (request 2), with the replies waiting to be received. */
typedef struct ZavOpen {
    ULONG handle; /* 0: free slot */
    ULONG session;
    ULONG adapter;
    BOOLEAN gsmOpen;
    ULONG first;
    ULONG count;
    ZavReply replies[ZAV_MAX_REPLIES];
    ULONG traceMask;  /* TEV_TRACE_* bits; 0 while tracing is off */
    ULONG traceFirst;
    ULONG traceCount;
    ULONG traceLost;  /* events that found the queue full */
    ULONG burstLeft;  /* RR frames of a burst not yet read */
    UCHAR burstLink;
    ZavTraceEvent trace[ZAV_TRACE_EVENTS];
} ZavOpen;

typedef struct ZavRule {
    BOOLEAN used;
    BOOLEAN exhausted;
    ZavSimRule rule;
} ZavRule;

/* What the rules decided for one request. */
typedef struct ZavActions {
    BOOLEAN fail;
    ULONG failStatus;
    BOOLEAN hold;
    ULONG holdMs;
    BOOLEAN never;
    BOOLEAN replyStatus;
    ULONG replyStatusValue;
} ZavActions;

typedef struct ZavDriverState {
    KSPIN_LOCK lock;
    PDEVICE_OBJECT device;
    ULONG adapterCount;
    USHORT names[ZAV_SIM_MAX_ADAPTERS][ZAV_SIM_NAME_CHARS];
    ZavAdapter adapters[ZAV_SIM_MAX_ADAPTERS];
    ZavSession sessions[ZAV_MAX_SESSIONS];
    ZavOpen opens[ZAV_MAX_OPENS];
    ULONG nextSessionId;
    ULONG nextHandle;
    ZavRule rules[ZAV_MAX_RULES];
    ZavSimLogEntry log[ZAV_SIM_LOG_ENTRIES];
    ULONG logTotal;
    LIST_ENTRY held;     /* IRPs held by a rule, completed by the worker */
    LIST_ENTRY waiting;  /* receive IRPs waiting for a reply */
    KEVENT wake;         /* tells the worker that the held list changed */
    BOOLEAN stopping;
    PVOID worker;        /* the worker thread object */
} ZavDriverState;

extern ZavDriverState g_zav;

/* Driver.c */
void ZavLock(KIRQL* irql);
void ZavUnlock(KIRQL irql);
/* Completes every IRP on the list (linked through Tail.Overlay.ListEntry, status already set). */
void ZavCompleteList(PLIST_ENTRY list);
ULONG ZavNowMs(void);
ULONG ZavRead32(const UCHAR* p);
USHORT ZavRead16(const UCHAR* p);
void ZavWrite32(UCHAR* p, ULONG value);
void ZavWrite16(UCHAR* p, USHORT value);

/* Line.c: the line's state machine and what it reports. */
void ZavAdapterReset(ZavAdapter* adapter);
void ZavLineOnEvent(ZavAdapter* adapter, ZavLineEvent event);
void ZavLineReport(const ZavAdapter* adapter, UCHAR* lineState, UCHAR* layer3, UCHAR* l1Activation);
void ZavLinkReport(const ZavAdapter* adapter, ULONG link, UCHAR* l2State, UCHAR* l3State);

/* LinkConfig.c: decoding of TevLineSetConfig and TevLinkSetConfig data. */
BOOLEAN ZavDecodeLineConfig(const UCHAR* data, ULONG length, ULONG* switchStyle);
BOOLEAN ZavDecodeLinkConfig(const UCHAR* data, ULONG length, ZavSimLinkConfig* out);

/* Messages.c: one message carried out, its reply built. */
void ZavCarryOutMessage(ZavOpen* open, const UCHAR* message, ULONG headerLength, ULONG dataLength,
                        const ZavActions* actions, ZavReply* reply);
ULONG ZavMessageOpcode(const UCHAR* message, ULONG length);
ULONG ZavMessageLink(const UCHAR* message, ULONG length);

/* Requests.c: the request record of TEV_IOCTL_REQUEST. */
NTSTATUS ZavDispatchRequest(PIRP irp);
/* Runs a request now; FALSE when it is a receive that has to wait for a reply. */
BOOLEAN ZavExecuteRequest(PIRP irp, const ZavActions* actions, PLIST_ENTRY completions);
/* Sets the completion status of a TevRequest IRP (the whole record on success) and logs it. */
void ZavFinishRequest(PIRP irp, NTSTATUS status);
/* Session and open bookkeeping for the close of a device handle. */
void ZavReleaseOwner(PFILE_OBJECT owner);
ZavOpen* ZavFindOpen(ULONG handle);

/* Pending.c: requests that are answered later. */
NTSTATUS ZavStartWorker(void);
void ZavStopWorker(void);
/* Each takes the lock held; returns FALSE when the IRP was already cancelled (it is then on
 * `completions` with STATUS_CANCELLED). */
BOOLEAN ZavPendHeld(PIRP irp, ULONG dueMs, PLIST_ENTRY completions);
BOOLEAN ZavPendWaiting(PIRP irp, PLIST_ENTRY completions);
/* The first waiting receive of an open, taken off its list, or NULL. */
PIRP ZavTakeWaiting(ULONG handle);
/* Cancels the pending IRPs of a device handle, or of an open (handle != 0). */
void ZavCancelPending(PFILE_OBJECT owner, ULONG handle, PLIST_ENTRY completions);
void ZavCountPending(uint32_t* held, uint32_t* waiting);

/* Rules.c */
void ZavRulesClear(void);
BOOLEAN ZavRulesAdd(const ZavSimRule* rule);
void ZavRulesMatch(ULONG request, ULONG opcode, ULONG link, ZavActions* actions);

/* Log.c */
void ZavLogClear(void);
ULONG ZavLogArrival(ULONG request, ULONG session, ULONG handle);
ZavSimLogEntry* ZavLogFind(ULONG sequence);
void ZavLogCopy(ZavSimLog* out);

/* Traffic.c: the line's scripted traffic and the trace queues of the open adapters. */
void ZavTrafficRun(ULONG adapter, const ZavSimTraffic* traffic);
/* Moves waiting events of an open into `out` (at most `room` bytes); returns the count. */
ULONG ZavTraceTake(ZavOpen* open, UCHAR* out, ULONG room, ULONG* used);

/* SimControl.c */
NTSTATUS ZavDispatchSimControl(PIRP irp, ULONG_PTR* information);
void ZavSimReset(void);

/* IRP context slots used while a request is pending. */
#define ZAV_IRP_SEQUENCE(irp) ((irp)->Tail.Overlay.DriverContext[0])
#define ZAV_IRP_DUE(irp) ((irp)->Tail.Overlay.DriverContext[1])
#define ZAV_IRP_FLAGS(irp) ((irp)->Tail.Overlay.DriverContext[2])
#define ZAV_IRP_VALUE(irp) ((irp)->Tail.Overlay.DriverContext[3])
#define ZAV_IRP_NEVER 0x1
#define ZAV_IRP_REPLY_STATUS 0x2
#define ZAV_IRP_FAIL 0x4 /* held, then failed with the status in ZAV_IRP_VALUE */

#endif /* ZAVUDEREZ_ZAV_DRIVER_H */
