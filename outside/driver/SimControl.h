/*
 * Simulation control of the simulated adapter driver zavuderez.sys.
 *
 * Tests and the demo steer the simulated adapter through one device-control code of its own on
 * the same device (\\.\ZAVUDEREZ or \\.\ZAVUDEREZ.VXD). The input buffer is one ZavSimCommand;
 * commands that report something write their record into the output buffer, which must be at
 * least that record's size. Every record is little-endian and packed; the header is plain C so
 * that the driver and user-mode tests share it.
 */
#ifndef ZAVUDEREZ_SIM_CONTROL_H
#define ZAVUDEREZ_SIM_CONTROL_H

#include <stdint.h>

/* Device type 0xCCCC, function 0x8F0, buffered transfer, any access. */
#define ZAV_IOCTL_SIM_CONTROL 0xCCCC23C0u

#define ZAV_SIM_MAX_ADAPTERS 8
#define ZAV_SIM_NAME_CHARS 20       /* one adapter name slot: 40 bytes of UTF-16 */
#define ZAV_SIM_MAX_MESSAGE 316     /* header and data of the longest message */
#define ZAV_SIM_MAX_TEXT 256        /* a decoded configuration text with its terminating zero */
#define ZAV_SIM_LOG_ENTRIES 64
#define ZAV_SIM_FOLLOW 0xFFu        /* a status byte that follows the simulated line */
#define ZAV_SIM_ANY 0xFFFFFFFFu     /* a rule field that matches every value */

/* Commands (ZavSimCommand.command). */
enum ZavSimCommandCode {
    ZAV_SIM_RESET = 1,        /* everything back to the state after loading; sessions stay */
    ZAV_SIM_SET_ADAPTERS = 2, /* count and names reported by the register request */
    ZAV_SIM_SET_LINE = 3,     /* line condition and raw line status overrides */
    ZAV_SIM_SET_LINK = 4,     /* link states, configured flag */
    ZAV_SIM_SET_CALL = 5,     /* a call's active byte */
    ZAV_SIM_ADD_RULE = 6,     /* reply status, hold, never answer, fail */
    ZAV_SIM_CLEAR_RULES = 7,
    ZAV_SIM_GET_STATUS = 8,   /* output: ZavSimStatus */
    ZAV_SIM_GET_CONFIG = 9,   /* output: ZavSimConfig */
    ZAV_SIM_GET_LOG = 10,     /* output: ZavSimLog */
    ZAV_SIM_TRAFFIC = 11      /* the simulated line's traffic: a ZavSimTraffic script */
};

/* Scripts of ZAV_SIM_TRAFFIC: what the line carries, traced to every open adapter that traces. */
enum ZavTrafficScript {
    ZAV_TRAFFIC_LINE_UP = 1,    /* layer 1 activates; per configured link TEI assignment, SABME/UA */
    ZAV_TRAFFIC_CALL = 2,       /* an outgoing call on the link: SETUP ... CONNECT ACKNOWLEDGE */
    ZAV_TRAFFIC_CLEAR = 3,      /* the link's call cleared: DISCONNECT, RELEASE, RELEASE COMPLETE */
    ZAV_TRAFFIC_L1_DROP = 4,    /* layer 1 lost: the line has no signal, calls end */
    ZAV_TRAFFIC_RR_BURST = 5    /* `count` RR frames from the network on the link */
};

/* Conditions of the simulated line. */
enum ZavLineCondition {
    ZAV_LINE_DISABLED = 0,   /* switched off by TevLineDisable (or by simulation control) */
    ZAV_LINE_ENABLED = 1,    /* switched on, no signal from the network */
    ZAV_LINE_ACTIVATING = 2, /* layer 1 activating, TEI assignment under way */
    ZAV_LINE_ACTIVE = 3      /* layer 1 active, configured links established up to layer 3 */
};

/* Request codes of the control code 0xCCCC2004. */
enum ZavRequestCode {
    ZAV_REQ_REGISTER = 1,
    ZAV_REQ_OPEN = 2,
    ZAV_REQ_CLOSE = 3,
    ZAV_REQ_RECEIVE = 4,
    ZAV_REQ_SEND = 5,
    ZAV_REQ_UNREGISTER = 6,
    ZAV_REQ_READ_TRACE = 16  /* the trace events waiting for an open adapter; never pends */
};

/* What a rule does to the requests it matches. */
enum ZavRuleAction {
    ZAV_ACT_REPLY_STATUS = 1, /* value: status of the reply; the message is not carried out */
    ZAV_ACT_HOLD = 2,         /* value: milliseconds before the request is answered */
    ZAV_ACT_NEVER = 3,        /* the request stays pending until it is cancelled */
    ZAV_ACT_FAIL = 4          /* value: NTSTATUS the request completes with at once */
};

/* NTSTATUS values for ZAV_ACT_FAIL and the Win32 errors the caller then sees. */
#define ZAV_NT_ACCESS_DENIED 0xC0000022u    /* ERROR_ACCESS_DENIED (5) */
#define ZAV_NT_NOT_SUPPORTED 0xC00000BBu    /* ERROR_NOT_SUPPORTED (50) */
#define ZAV_NT_INVALID_HANDLE 0xC0000008u   /* ERROR_INVALID_HANDLE (6) */
#define ZAV_NT_DEVICE_NOT_READY 0xC00000A3u /* ERROR_NOT_READY (21) */

/* Reply statuses the simulated adapter gives by itself (header offset 8 of a reply). */
enum ZavReplyStatus {
    ZAV_REPLY_OK = 0,
    ZAV_REPLY_UNKNOWN_OPCODE = 1,
    ZAV_REPLY_BAD_ADDRESS = 2, /* wrong address form, link or call number */
    ZAV_REPLY_BAD_DATA = 3,    /* data length or content not as the message requires */
    ZAV_REPLY_NOT_OPEN = 4,    /* line, link or call message before TevGsmOpen */
    ZAV_REPLY_BAD_HEADER = 5   /* message class, second word, header length or status */
};

/* Open status of request 2 and close status of request 3. */
#define ZAV_OPEN_NO_SUCH_ADAPTER 2u
#define ZAV_OPEN_TOO_MANY 3u
#define ZAV_CLOSE_NO_SUCH_HANDLE 1u

#pragma pack(push, 1)

typedef struct ZavSimAdapters {
    uint32_t count; /* reported as is, also above 8 or 0 */
    uint16_t names[ZAV_SIM_MAX_ADAPTERS][ZAV_SIM_NAME_CHARS]; /* UTF-16, reported byte for byte */
} ZavSimAdapters;

typedef struct ZavSimLine {
    uint32_t condition;   /* ZavLineCondition; ZAV_SIM_ANY keeps the current one */
    uint8_t lineState;    /* overrides, or ZAV_SIM_FOLLOW */
    uint8_t layer3;       /* the layer-3 indicator */
    uint8_t l1Activation;
    uint8_t reserved;
} ZavSimLine;

typedef struct ZavSimLink {
    uint32_t link;        /* 1 or 2 */
    uint8_t l2State;      /* overrides, or ZAV_SIM_FOLLOW */
    uint8_t l3State;
    uint8_t configured;   /* 0 or 1, or ZAV_SIM_FOLLOW to keep it */
    uint8_t reserved;
} ZavSimLink;

typedef struct ZavSimCall {
    uint32_t link; /* 1 or 2 */
    uint32_t call; /* 1 or 2 */
    uint8_t active;
    uint8_t reserved[3];
} ZavSimCall;

typedef struct ZavSimRule {
    uint32_t request; /* ZavRequestCode, or ZAV_SIM_ANY */
    uint32_t opcode;  /* message opcode (send: the message; receive: the reply due), or ZAV_SIM_ANY */
    uint32_t link;    /* link number of the message address (0 = the line), or ZAV_SIM_ANY */
    uint32_t action;  /* ZavRuleAction */
    uint32_t value;
    uint32_t count;   /* how many matching requests it applies to; 0 = every one */
} ZavSimRule;

typedef struct ZavSimTraffic {
    uint32_t script; /* ZavTrafficScript */
    uint32_t link;   /* 1 or 2 (call, clear, burst) */
    uint32_t count;  /* RR burst: frames */
} ZavSimTraffic;

typedef struct ZavSimCommand {
    uint32_t command; /* ZavSimCommandCode */
    uint32_t adapter; /* index of the simulated adapter, 0 to 7 (the line, link and call commands,
                         status and configuration) */
    union {
        ZavSimAdapters adapters;
        ZavSimLine line;
        ZavSimLink link;
        ZavSimCall call;
        ZavSimRule rule;
        ZavSimTraffic traffic;
    } u;
} ZavSimCommand;

/* ZAV_SIM_GET_STATUS: what the adapter would report now, and the driver's bookkeeping. */
typedef struct ZavSimStatus {
    uint32_t condition;   /* ZavLineCondition */
    uint8_t lineState;    /* as the next TevLineGetStatus reply carries them */
    uint8_t layer3;
    uint8_t l1Activation;
    uint8_t reserved;
    uint8_t l2State[2];   /* links 1 and 2 */
    uint8_t l3State[2];
    uint8_t configured[2];
    uint8_t callActive[2][2]; /* [link - 1][call - 1] */
    uint8_t reserved2[2];
    uint32_t sessions;        /* registered sessions, all adapters */
    uint32_t openAdapters;    /* open adapter handles, all adapters */
    uint32_t gsmOpen;         /* open adapter handles on this adapter after TevGsmOpen */
    uint32_t heldRequests;    /* requests held by a hold or never rule */
    uint32_t waitingReceives; /* receive requests waiting for a reply */
    uint32_t queuedReplies;   /* replies not yet received, all adapters */
} ZavSimStatus;

typedef struct ZavSimLinkConfig {
    uint32_t count;          /* TevLinkSetConfig messages carried out for this link since reset */
    uint16_t headerLength;   /* the last one, raw */
    uint16_t dataLength;
    uint8_t message[ZAV_SIM_MAX_MESSAGE];
    uint32_t valid;          /* 1 when the last one decoded; the texts below are then its own */
    uint32_t reserved;       /* the 8 bytes ahead of the elements are checked, not kept */
    char directoryNumber[ZAV_SIM_MAX_TEXT]; /* zero-terminated */
    char subAddress[ZAV_SIM_MAX_TEXT];
    char spid[ZAV_SIM_MAX_TEXT];
} ZavSimLinkConfig;

/* ZAV_SIM_GET_CONFIG: what TevLineSetConfig and TevLinkSetConfig loaded into the adapter. */
typedef struct ZavSimConfig {
    uint32_t lineCount;      /* TevLineSetConfig messages carried out since reset */
    uint32_t switchStyle;    /* decoded code of the last valid one; ZAV_SIM_ANY before any */
    uint16_t headerLength;   /* the last one, raw */
    uint16_t dataLength;
    uint8_t message[ZAV_SIM_MAX_MESSAGE];
    ZavSimLinkConfig links[2];
} ZavSimConfig;

/* One request as the driver saw it. */
typedef struct ZavSimLogEntry {
    uint32_t sequence;     /* counts from 1 after reset */
    uint32_t request;      /* ZavRequestCode */
    uint32_t session;
    uint32_t adapterHandle;
    uint32_t opcode;       /* send: the message's; receive: the delivered reply's; else 0 */
    uint32_t address;      /* of that message; 0 for class 1 */
    uint32_t replyStatus;  /* send: status of the reply it produced */
    uint32_t ntStatus;     /* how the request completed; 0x103 while it is pending */
    uint8_t channel;       /* send: channel byte */
    uint8_t answered;      /* 1 once the request has completed */
    uint8_t reserved[2];
} ZavSimLogEntry;

/* ZAV_SIM_GET_LOG: the last requests, oldest first. */
typedef struct ZavSimLog {
    uint32_t total; /* requests since reset */
    uint32_t count; /* entries below, at most ZAV_SIM_LOG_ENTRIES */
    ZavSimLogEntry entries[ZAV_SIM_LOG_ENTRIES];
} ZavSimLog;

#pragma pack(pop)

#endif /* ZAVUDEREZ_SIM_CONTROL_H */
