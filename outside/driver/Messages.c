/*
 * The adapter's messages: each one sent is checked, carried out on the simulated adapter and
 * answered with one reply of the same class, opcode and address, whose status is the result.
 */
#include "ZavDriver.h"

/* Decides which address bytes AddressFits requires to be zero and which must lie in range. */
typedef enum AddressKind { ADDRESS_NONE, ADDRESS_LINE, ADDRESS_LINK, ADDRESS_CALL } AddressKind;

/* Built by ZavCarryOutMessage for one message. `replyData` points into the reply just past its
   header, and `replyDataLength` starts at 0, so a handler that leaves both alone answers with a
   bare header. */
typedef struct MessageContext {
    ZavOpen* open;
    ZavAdapter* adapter;
    const UCHAR* data;
    ULONG dataLength;
    /* Link and call are the address bytes as sent, counted from 1. Handlers subtract 1 to index,
       relying on AddressFits having refused 0 and values beyond ZAV_LINKS or ZAV_CALLS. */
    ULONG link;
    ULONG call;
    UCHAR* replyData;
    ULONG replyDataLength;
} MessageContext;

/* The returned value becomes the reply's status unless a rule dictates another. */
typedef ULONG (*MessageHandler)(MessageContext* context);

typedef struct MessageKind {
    ULONG opcode;
    USHORT messageClass;
    AddressKind address;
    BOOLEAN changesAdapter; /* not carried out when a rule dictates the reply status */
    MessageHandler handler;
} MessageKind;

/* Sets the flag that Check demands before it lets a line class message through on this open. */
static ULONG OnGsmOpen(MessageContext* c)
{
    static const UCHAR kOpenData[8] = {0, 0, 4, 0, 2, 0, 0, 0};
    /* The length is compared first so that the comparison stays within the data. RtlCompareMemory
       returns the number of matching bytes, so equality is the full size and not 0. */
    if (c->dataLength != sizeof(kOpenData) ||
        RtlCompareMemory(c->data, kOpenData, sizeof(kOpenData)) != sizeof(kOpenData))
        return ZAV_REPLY_BAD_DATA;
    c->open->gsmOpen = TRUE;
    return ZAV_REPLY_OK;
}

/* Succeeds without a preceding open as well. Afterwards line class messages on this open get
   ZAV_REPLY_NOT_OPEN. */
static ULONG OnGsmClose(MessageContext* c)
{
    if (c->dataLength != 0) return ZAV_REPLY_BAD_DATA;
    c->open->gsmOpen = FALSE;
    return ZAV_REPLY_OK;
}

/* The status is filled in even when the request carries unexpected data; only the reply status
   then tells of the error. The other queries do the same. */
static ULONG OnLineGetStatus(MessageContext* c)
{
    RtlZeroMemory(c->replyData, TEV_LINE_STATUS_LENGTH);
    ZavLineReport(c->adapter, &c->replyData[0], &c->replyData[3], &c->replyData[5]);
    c->replyDataLength = TEV_LINE_STATUS_LENGTH;
    return c->dataLength == 0 ? ZAV_REPLY_OK : ZAV_REPLY_BAD_DATA;
}

static ULONG OnLinkGetStatus(MessageContext* c)
{
    RtlZeroMemory(c->replyData, TEV_LINK_STATUS_LENGTH);
    c->replyData[0] = (UCHAR)c->link;
    ZavLinkReport(c->adapter, c->link, &c->replyData[2], &c->replyData[3]);
    c->replyDataLength = TEV_LINK_STATUS_LENGTH;
    return c->dataLength == 0 ? ZAV_REPLY_OK : ZAV_REPLY_BAD_DATA;
}

static ULONG OnCallGetStatus(MessageContext* c)
{
    RtlZeroMemory(c->replyData, TEV_CALL_STATUS_LENGTH);
    /* Link 1, call 1 is element [0][0]. */
    c->replyData[0] = c->adapter->links[c->link - 1].callActive[c->call - 1];
    c->replyData[1] = (UCHAR)c->link;
    c->replyData[2] = (UCHAR)c->call;
    c->replyDataLength = TEV_CALL_STATUS_LENGTH;
    return c->dataLength == 0 ? ZAV_REPLY_OK : ZAV_REPLY_BAD_DATA;
}

/* Also ends the calls on every link, and keeps the present condition for a later enable. */
static ULONG OnLineDisable(MessageContext* c)
{
    if (c->dataLength != 0) return ZAV_REPLY_BAD_DATA;
    ZavLineOnEvent(c->adapter, ZAV_EV_DISABLE);
    return ZAV_REPLY_OK;
}

/* A disabled line returns to the condition it had: one disabled while activating is activating
   again. Calls dropped by the disable do not come back. */
static ULONG OnLineEnable(MessageContext* c)
{
    if (c->dataLength != 0) return ZAV_REPLY_BAD_DATA;
    ZavLineOnEvent(c->adapter, ZAV_EV_ENABLE);
    return ZAV_REPLY_OK;
}

/* Raw message kept whatever it holds, so that tests see what was sent. */
static void KeepMessage(const MessageContext* c, uint16_t* headerLength, uint16_t* dataLength,
                        uint8_t* bytes)
{
    *headerLength = TEV_HEADER_LINE;
    *dataLength = (uint16_t)c->dataLength;
    /* Cleared first so that a short message leaves no tail of a longer earlier one. */
    RtlZeroMemory(bytes, ZAV_SIM_MAX_MESSAGE);
    /* Stepping back from the data reaches the start of the message, because Check accepts a line
       class message only with a header of exactly TEV_HEADER_LINE bytes and the data follows it
       directly. Header and data together must fit in ZAV_SIM_MAX_MESSAGE. */
    RtlCopyMemory(bytes, c->data - TEV_HEADER_LINE, TEV_HEADER_LINE + c->dataLength);
}

/* The message is kept and counted before it is decoded, so a refused one shows up too. A refused
   one leaves the switch type and the configured links as they were. */
static ULONG OnLineSetConfig(MessageContext* c)
{
    ZavSimConfig* config = &c->adapter->config;
    ULONG switchStyle;
    ULONG i;
    KeepMessage(c, &config->headerLength, &config->dataLength, config->message);
    ++config->lineCount;
    if (!ZavDecodeLineConfig(c->data, c->dataLength, &switchStyle)) return ZAV_REPLY_BAD_DATA;
    config->switchStyle = switchStyle;
    /* A new switch type: the logical terminals are loaded again, one by one. */
    for (i = 0; i < ZAV_LINKS; ++i) c->adapter->links[i].configured = 0;
    return ZAV_REPLY_OK;
}

/* A refused configuration clears the texts and `valid` but not the link's `configured` flag, so a
   link that was configured earlier goes on reporting as configured. */
static ULONG OnLinkSetConfig(MessageContext* c)
{
    ZavSimLinkConfig* link = &c->adapter->config.links[c->link - 1];
    KeepMessage(c, &link->headerLength, &link->dataLength, link->message);
    ++link->count;
    link->valid = ZavDecodeLinkConfig(c->data, c->dataLength, link) ? 1 : 0;
    /* The decoder writes each text straight into `link` as it goes, so a failure at the second
       element would leave the first text behind. Emptying all three prevents a half-loaded
       terminal. */
    if (!link->valid) {
        link->directoryNumber[0] = 0;
        link->subAddress[0] = 0;
        link->spid[0] = 0;
        return ZAV_REPLY_BAD_DATA;
    }
    c->adapter->links[c->link - 1].configured = 1;
    return ZAV_REPLY_OK;
}

/* The new mask replaces the old one rather than adding to it, and bits outside the three known
   ones are dropped without an error. The mask belongs to the open, not to the adapter. */
static ULONG OnTraceEnable(MessageContext* c)
{
    if (c->dataLength != 4) return ZAV_REPLY_BAD_DATA;
    c->open->traceMask =
        ZavRead32(c->data) & (TEV_TRACE_DCHANNEL | TEV_TRACE_ASCII | TEV_TRACE_LAYER1);
    return ZAV_REPLY_OK;
}

/* Tracing stops; what was traced before stays queued for the next read. */
static ULONG OnTraceDisable(MessageContext* c)
{
    if (c->dataLength != 0) return ZAV_REPLY_BAD_DATA;
    c->open->traceMask = 0;
    c->open->burstLeft = 0;
    return ZAV_REPLY_OK;
}

/* Rounds down: 1234 ms gives 123. The ULONG difference stays right when the millisecond count
   wraps. */
static ULONG HundredthsSince(ULONG ms) { return (ZavNowMs() - ms) / 10; }

/* Line statistics: eight reserved bytes, a reserved word, last change, interface type. */
static ULONG OnLineGetStatistics(MessageContext* c)
{
    RtlZeroMemory(c->replyData, TEV_LINE_STATISTICS_LENGTH);
    ZavWrite32(c->replyData + 12, HundredthsSince(c->adapter->lineChangedMs));
    c->replyData[16] = 'K'; /* S/T interface */
    c->replyDataLength = TEV_LINE_STATISTICS_LENGTH;
    return c->dataLength == 0 ? ZAV_REPLY_OK : ZAV_REPLY_BAD_DATA;
}

/* Link statistics: reserved bytes and word, last change, MTU, the in and out counters (packet
 * totals count the same frames as the packets; nothing is discarded or in error), link type. */
static ULONG OnLinkGetStatistics(MessageContext* c)
{
    const ZavLink* link = &c->adapter->links[c->link - 1];
    UCHAR* d = c->replyData;
    RtlZeroMemory(d, TEV_LINK_STATISTICS_LENGTH);
    ZavWrite32(d + 8, HundredthsSince(link->changedMs));
    ZavWrite32(d + 12, 260);
    ZavWrite32(d + 16, link->inOctets);
    ZavWrite32(d + 20, link->inPackets);
    /* The packet count is written twice, as packets and as packet total. Offsets 28, 32, 48 and 52
       keep the zeros of the fill. */
    ZavWrite32(d + 24, link->inPackets);
    ZavWrite32(d + 36, link->outOctets);
    ZavWrite32(d + 40, link->outPackets);
    ZavWrite32(d + 44, link->outPackets);
    d[56] = 'L'; /* LAPD */
    c->replyDataLength = TEV_LINK_STATISTICS_LENGTH;
    return c->dataLength == 0 ? ZAV_REPLY_OK : ZAV_REPLY_BAD_DATA;
}

static ULONG OnLineZeroStatistics(MessageContext* c)
{
    if (c->dataLength != 0) return ZAV_REPLY_BAD_DATA;
    c->adapter->lineChangedMs = ZavNowMs();
    return ZAV_REPLY_OK;
}

/* Clears the counters of the addressed link only. They belong to the adapter, so other opens of it
   see the zeros as well. */
static ULONG OnLinkZeroStatistics(MessageContext* c)
{
    ZavLink* link = &c->adapter->links[c->link - 1];
    if (c->dataLength != 0) return ZAV_REPLY_BAD_DATA;
    link->inOctets = link->inPackets = link->outOctets = link->outPackets = 0;
    link->changedMs = ZavNowMs();
    return ZAV_REPLY_OK;
}

/* Opcodes must be unique across both classes, since the lookup goes by opcode alone and the class
   is compared afterwards. A new handler that alters any state needs TRUE in the fourth column, or
   it would run even under a dictated status. */
static const MessageKind kMessages[] = {
    {TEV_OP_GSM_OPEN, TEV_CLASS_SESSION, ADDRESS_NONE, TRUE, OnGsmOpen},
    {TEV_OP_GSM_CLOSE, TEV_CLASS_SESSION, ADDRESS_NONE, TRUE, OnGsmClose},
    {TEV_OP_LINE_GET_STATUS, TEV_CLASS_LINE, ADDRESS_LINE, FALSE, OnLineGetStatus},
    {TEV_OP_LINK_GET_STATUS, TEV_CLASS_LINE, ADDRESS_LINK, FALSE, OnLinkGetStatus},
    {TEV_OP_CALL_GET_STATUS, TEV_CLASS_LINE, ADDRESS_CALL, FALSE, OnCallGetStatus},
    {TEV_OP_LINE_DISABLE, TEV_CLASS_LINE, ADDRESS_LINE, TRUE, OnLineDisable},
    {TEV_OP_LINE_ENABLE, TEV_CLASS_LINE, ADDRESS_LINE, TRUE, OnLineEnable},
    {TEV_OP_LINE_SET_CONFIG, TEV_CLASS_LINE, ADDRESS_LINE, TRUE, OnLineSetConfig},
    {TEV_OP_LINK_SET_CONFIG, TEV_CLASS_LINE, ADDRESS_LINK, TRUE, OnLinkSetConfig},
    {TEV_OP_LINE_TRACE_ENABLE, TEV_CLASS_LINE, ADDRESS_LINE, TRUE, OnTraceEnable},
    {TEV_OP_LINE_TRACE_DISABLE, TEV_CLASS_LINE, ADDRESS_LINE, TRUE, OnTraceDisable},
    {TEV_OP_LINE_GET_STATISTICS, TEV_CLASS_LINE, ADDRESS_LINE, FALSE, OnLineGetStatistics},
    {TEV_OP_LINK_GET_STATISTICS, TEV_CLASS_LINE, ADDRESS_LINK, FALSE, OnLinkGetStatistics},
    {TEV_OP_LINE_ZERO_STATISTICS, TEV_CLASS_LINE, ADDRESS_LINE, TRUE, OnLineZeroStatistics},
    {TEV_OP_LINK_ZERO_STATISTICS, TEV_CLASS_LINE, ADDRESS_LINK, TRUE, OnLinkZeroStatistics},
};

/* NULL for an unknown opcode, which Check turns into ZAV_REPLY_UNKNOWN_OPCODE. */
static const MessageKind* FindMessage(ULONG opcode)
{
    ULONG i;
    for (i = 0; i < sizeof(kMessages) / sizeof(kMessages[0]); ++i)
        if (kMessages[i].opcode == opcode) return &kMessages[i];
    return NULL;
}

/* Address: byte 0 0x11, byte 1 link (0 = line), byte 2 call (0 = none), byte 3 0. */
static BOOLEAN AddressFits(AddressKind kind, const UCHAR* address)
{
    ULONG link = address[1];
    ULONG call = address[2];
    if (kind == ADDRESS_NONE) return TRUE;
    if (address[0] != TEV_ADDRESS_TAG || address[3] != 0) return FALSE;
    if (kind == ADDRESS_LINE) return link == 0 && call == 0;
    /* Bytes 0x11, 1, 1, 0 fit ADDRESS_CALL, but not ADDRESS_LINK, which wants call 0. */
    if (link < 1 || link > ZAV_LINKS) return FALSE;
    if (kind == ADDRESS_LINK) return call == 0;
    return call >= 1 && call <= ZAV_CALLS;
}

/* Gives 0 when the message ends before the status field. */
ULONG ZavMessageOpcode(const UCHAR* message, ULONG length)
{
    return length >= TEV_MSG_STATUS ? ZavRead32(message + TEV_MSG_OPCODE) : 0;
}

/* Gives 0 for a session or short message and also for one addressed to the line. The byte is not
   range checked here, so it can exceed ZAV_LINKS. */
ULONG ZavMessageLink(const UCHAR* message, ULONG length)
{
    if (length < TEV_HEADER_LINE || ZavRead16(message + TEV_MSG_CLASS) != TEV_CLASS_LINE) return 0;
    return message[TEV_MSG_ADDRESS + 1];
}

/* The first failing test decides the status: an unknown opcode sent before the GSM open is
   reported as unknown, not as not open. The caller must ensure at least TEV_HEADER_SESSION bytes
   of header. */
static ULONG Check(const MessageKind* kind, const UCHAR* message, ULONG headerLength,
                   const ZavOpen* open)
{
    USHORT messageClass = ZavRead16(message + TEV_MSG_CLASS);
    ULONG expectedLength = messageClass == TEV_CLASS_SESSION ? TEV_HEADER_SESSION : TEV_HEADER_LINE;
    if ((messageClass != TEV_CLASS_SESSION && messageClass != TEV_CLASS_LINE) ||
        headerLength != expectedLength || ZavRead16(message + TEV_MSG_WORD) != 1 ||
        ZavRead32(message + TEV_MSG_STATUS) != 0)
        return ZAV_REPLY_BAD_HEADER;
    if (kind == NULL) return ZAV_REPLY_UNKNOWN_OPCODE;
    if (kind->messageClass != messageClass) return ZAV_REPLY_BAD_HEADER;
    if (!AddressFits(kind->address, message + TEV_MSG_ADDRESS)) return ZAV_REPLY_BAD_ADDRESS;
    if (messageClass == TEV_CLASS_LINE && !open->gsmOpen) return ZAV_REPLY_NOT_OPEN;
    return ZAV_REPLY_OK;
}

/* Fills in a reply in every case, also for a message that Check refuses. The data must follow the
   header directly in `message`. */
void ZavCarryOutMessage(ZavOpen* open, const UCHAR* message, ULONG headerLength, ULONG dataLength,
                        const ZavActions* actions, ZavReply* reply)
{
    ULONG opcode = ZavMessageOpcode(message, headerLength);
    const MessageKind* kind = FindMessage(opcode);
    USHORT messageClass = TEV_CLASS_LINE;
    ULONG replyHeader;
    ULONG status = ZAV_REPLY_BAD_HEADER;
    MessageContext context;

    if (headerLength >= TEV_HEADER_SESSION) {
        messageClass = ZavRead16(message + TEV_MSG_CLASS);
        status = Check(kind, message, headerLength, open);
    }
    /* A class that is neither of the two is answered in the line layout. */
    if (messageClass != TEV_CLASS_SESSION) messageClass = TEV_CLASS_LINE;
    replyHeader = messageClass == TEV_CLASS_SESSION ? TEV_HEADER_SESSION : TEV_HEADER_LINE;

    RtlZeroMemory(reply, sizeof(*reply));
    ZavWrite16(reply->bytes + TEV_MSG_CLASS, messageClass);
    ZavWrite16(reply->bytes + TEV_MSG_WORD, 1);
    ZavWrite32(reply->bytes + TEV_MSG_OPCODE, opcode);
    /* With a header too short to hold an address, the reply's address stays zero. */
    if (messageClass == TEV_CLASS_LINE && headerLength >= TEV_HEADER_LINE)
        RtlCopyMemory(reply->bytes + TEV_MSG_ADDRESS, message + TEV_MSG_ADDRESS, 4);

    context.open = open;
    context.adapter = &g_zav.adapters[open->adapter];
    context.data = message + headerLength;
    context.dataLength = dataLength;
    context.link = message[TEV_MSG_ADDRESS + 1];
    context.call = message[TEV_MSG_ADDRESS + 2];
    context.replyData = reply->bytes + replyHeader;
    context.replyDataLength = 0;
    /* ZAV_REPLY_OK from Check implies that `kind` is not NULL. Under a dictated status queries
       still run, to supply their data, while changing messages are skipped: even a dictated
       ZAV_REPLY_OK for a line disable leaves the line up. */
    if (status == ZAV_REPLY_OK && !(actions->replyStatus && kind->changesAdapter))
        status = kind->handler(&context);
    /* Comes last, so the dictated value also replaces a refusal by Check or by a handler. */
    if (actions->replyStatus) status = actions->replyStatusValue;

    ZavWrite32(reply->bytes + TEV_MSG_STATUS, status);
    reply->headerLength = (USHORT)replyHeader;
    reply->dataLength = (USHORT)context.replyDataLength;
}
