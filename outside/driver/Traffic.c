/*
 * The simulated line's D-channel traffic. Simulation control plays short scripts (layer 1
 * activation with TEI assignment and link establishment, a call set up and cleared, loss of
 * layer 1, a burst of RR frames); each event is counted in the link statistics and queued for
 * every open adapter of that adapter whose trace mask selects its kind. The status library
 * fetches the queued events with the read-trace request and writes them as trace records.
 */
#include "ZavDriver.h"

#define DIR_TERMINAL 0x00
#define DIR_NETWORK 0x01

#define SAPI_SIGNALLING 0
#define SAPI_MANAGEMENT 63
/* Group TEI: TeiAssignment addresses both of its frames to it, because the terminal has no TEI of
   its own at that point. */
#define TEI_GROUP 127
#define TEI_FIRST 64 /* link 1 gets TEI 64, link 2 TEI 65 */

/* Layer 1 event and state codes of the trace (terminal activation states F1..F8 from 0). */
#define L1_INFO2 1
#define L1_INFO4 2
#define L1_LOSS_OF_FRAMING 4
#define L1_B1_ACTIVATED 10
#define L1_B1_DEACTIVATED 12
#define L1_ACTIVATED 14
#define L1_DEACTIVATED 15
#define F3_DEACTIVATED 2
#define F6_SYNCHRONIZED 5
#define F7_ACTIVATED 6
#define F8_LOST_FRAMING 7

/* Q.931 message types and the call's information elements. */
#define Q931_ALERTING 0x01
#define Q931_CALL_PROCEEDING 0x02
#define Q931_SETUP 0x05
#define Q931_CONNECT 0x07
#define Q931_CONNECT_ACK 0x0F
#define Q931_DISCONNECT 0x45
#define Q931_RELEASE 0x4D
#define Q931_RELEASE_COMPLETE 0x5A

/* In each of these elements the second byte counts the bytes behind it, so it has to change with
   the contents. kCalledNumber has 0x08 for one leading byte and seven digits. */
static const UCHAR kBearerSpeech[] = {0x04, 0x03, 0x80, 0x90, 0xA2};
static const UCHAR kChannelAny[] = {0x18, 0x01, 0x83};
static const UCHAR kChannelB1[] = {0x18, 0x01, 0x89};
static const UCHAR kCalledNumber[] = {0x70, 0x08, 0x80, '5', '5', '5', '1', '2', '3', '4'};
static const UCHAR kCauseNormal[] = {0x08, 0x02, 0x80, 0x90};

/* Gives the trace mask bit that selects a record type. An unknown type gives 0, which matches no
   mask, so Queue drops such an event for every open. */
static ULONG MaskOf(UCHAR type)
{
    switch (type) {
    case 1: return TEV_TRACE_ASCII;
    case 3: return TEV_TRACE_DCHANNEL;
    case 7: return TEV_TRACE_LAYER1;
    default: return 0;
    }
}

/* Copies one event into the ring of each open of this adapter whose mask selects the type. Every
   open has its own ring, so a slow reader loses events without affecting the others. */
static void Queue(ULONG adapter, UCHAR type, UCHAR direction, UCHAR link, const UCHAR* bytes,
                  ULONG length)
{
    ULONG i;
    /* Keeps the copy inside event->bytes and the length inside its one-byte field. A longer event
       is cut, not refused. */
    if (length > ZAV_TRACE_BYTES) length = ZAV_TRACE_BYTES;
    for (i = 0; i < ZAV_MAX_OPENS; ++i) {
        ZavOpen* open = &g_zav.opens[i];
        ZavTraceEvent* event;
        if (open->handle == 0 || open->adapter != adapter || !(open->traceMask & MaskOf(type)))
            continue;
        /* A full ring keeps its older events and drops the new one, which is only counted in
           traceLost. */
        if (open->traceCount == ZAV_TRACE_EVENTS) {
            ++open->traceLost;
            continue;
        }
        /* The free slot lies traceCount places behind the oldest event, wrapping at the end of the
           ring: with traceFirst 60 and traceCount 10 it is 70 % 64 = 6. */
        event = &open->trace[(open->traceFirst + open->traceCount) % ZAV_TRACE_EVENTS];
        event->type = type;
        event->direction = direction;
        event->link = link;
        event->length = (UCHAR)length;
        RtlCopyMemory(event->bytes, bytes, length);
        ++open->traceCount;
    }
}

/* Queues the text without its terminating zero, since the event carries its own length. Text and
   layer 1 events use link 0, as they belong to the line and not to a link. */
static void Text(ULONG adapter, const char* text)
{
    ULONG length = 0;
    while (text[length] != 0) ++length;
    Queue(adapter, 1, 0, 0, (const UCHAR*)text, length);
}

static void Layer1(ULONG adapter, UCHAR event, UCHAR state)
{
    UCHAR bytes[2];
    bytes[0] = event;
    bytes[1] = state;
    Queue(adapter, 7, 0, 0, bytes, sizeof(bytes));
}

/* One LAPD frame on the link, counted as received (from the network) or sent. */
static void Frame(ULONG adapter, ULONG link, UCHAR direction, const UCHAR* frame, ULONG length)
{
    /* Links count from 1, the array from 0. */
    ZavLink* l = &g_zav.adapters[adapter].links[link - 1];
    /* The statistics move whether or not an adapter is open or tracing, and they take the full
       length even where Queue cuts the traced copy. */
    if (direction == DIR_NETWORK) {
        ++l->inPackets;
        l->inOctets += length;
    } else {
        ++l->outPackets;
        l->outOctets += length;
    }
    Queue(adapter, 3, direction, (UCHAR)link, frame, length);
}

/* Address octets: the C/R bit is 1 for commands from the network and responses from the
 * terminal. */
static void Address(UCHAR* frame, UCHAR sapi, UCHAR tei, BOOLEAN crBit)
{
    /* The low bit of the second octet ends the address field. SAPI 0 and TEI 64 with the C/R bit
       set give 02 81; SAPI 63 and TEI 127 without it give FC FF. */
    frame[0] = (UCHAR)((sapi << 2) | (crBit ? 0x02 : 0x00));
    frame[1] = (UCHAR)((tei << 1) | 0x01);
}

static UCHAR TeiOf(ULONG link) { return (UCHAR)(TEI_FIRST + link - 1); }

static void Unnumbered(ULONG adapter, ULONG link, UCHAR direction, UCHAR control)
{
    UCHAR frame[3];
    BOOLEAN command = control == 0x7F; /* SABME is a command, UA a response */
    /* The C/R bit has opposite senses on the two sides. For LineUp's SABME from the terminal and
       UA from the network it comes out as 0 both times, so both frames start with 00 81. */
    Address(frame, SAPI_SIGNALLING, TeiOf(link), direction == DIR_NETWORK ? command : !command);
    frame[2] = control;
    Frame(adapter, link, direction, frame, sizeof(frame));
}

/* RR response acknowledging everything received by the side that sends it. */
static void ReceiveReady(ULONG adapter, ULONG link, UCHAR direction)
{
    const ZavLink* l = &g_zav.adapters[adapter].links[link - 1];
    UCHAR frame[4];
    Address(frame, SAPI_SIGNALLING, TeiOf(link), direction == DIR_TERMINAL);
    frame[2] = 0x01;
    /* The counters are kept from the terminal's side, so what the network has received is the
       terminal's sendState. After the first SETUP sendState is 1 and the network's RR carries
       0x02. */
    frame[3] = (UCHAR)((direction == DIR_NETWORK ? l->sendState : l->receiveState) << 1);
    Frame(adapter, link, direction, frame, sizeof(frame));
}

/* A Q.931 message of call reference 1 in an I frame, answered by the other side's RR. */
static void Message(ULONG adapter, ULONG link, UCHAR direction, UCHAR type, const UCHAR* const* ies,
                    const ULONG* ieLengths, ULONG ieCount)
{
    ZavLink* l = &g_zav.adapters[adapter].links[link - 1];
    UCHAR frame[ZAV_TRACE_BYTES];
    /* Eight bytes are fixed: two of address, two of control and four of Q.931 header. The elements
       go behind them. */
    ULONG length = 8;
    ULONG i;
    Address(frame, SAPI_SIGNALLING, TeiOf(link), direction == DIR_NETWORK);
    if (direction == DIR_NETWORK) {
        /* The network's N(S) is the number the terminal expects next, its N(R) the number the
           terminal sends next. Both must be read before the counter steps, or the frame would
           carry the number of its successor. */
        frame[2] = (UCHAR)(l->receiveState << 1);
        frame[3] = (UCHAR)(l->sendState << 1);
        l->receiveState = (UCHAR)((l->receiveState + 1) & 0x7F);
    } else {
        frame[2] = (UCHAR)(l->sendState << 1);
        frame[3] = (UCHAR)(l->receiveState << 1);
        /* Sequence numbers have seven bits, so 127 is followed by 0. */
        l->sendState = (UCHAR)((l->sendState + 1) & 0x7F);
    }
    frame[4] = 0x08; /* Q.931 */
    frame[5] = 0x01; /* call reference of one octet */
    frame[6] = (UCHAR)(0x01 | (direction == DIR_NETWORK ? 0x80 : 0x00)); /* the terminal called */
    frame[7] = type;
    for (i = 0; i < ieCount; ++i) {
        /* The first element that does not fit ends the list, so an element is never cut in half.
           Call's SETUP takes 8 + 5 + 3 + 10 = 26 of the 64 bytes. */
        if (length + ieLengths[i] > sizeof(frame)) break;
        RtlCopyMemory(frame + length, ies[i], ieLengths[i]);
        length += ieLengths[i];
    }
    Frame(adapter, link, direction, frame, length);
    /* Has to come after the counter has stepped, because the RR acknowledges the frame just sent.
       Each message therefore leaves two D-channel records in the trace. */
    ReceiveReady(adapter, link, direction == DIR_NETWORK ? DIR_TERMINAL : DIR_NETWORK);
}

static void Plain(ULONG adapter, ULONG link, UCHAR direction, UCHAR type)
{
    /* With a count of 0 Message never looks at the two null tables. */
    Message(adapter, link, direction, type, NULL, NULL, 0);
}

static void One(ULONG adapter, ULONG link, UCHAR direction, UCHAR type, const UCHAR* ie,
                ULONG ieLength)
{
    /* The addresses of the parameters serve as tables of one entry. That works because Message is
       done with them before it returns. */
    Message(adapter, link, direction, type, &ie, &ieLength, 1);
}

static void TeiAssignment(ULONG adapter, ULONG link)
{
    ZavAdapter* a = &g_zav.adapters[adapter];
    UCHAR frame[8];
    /* Stepped before use, so the field holds the number used last. The request and its answer
       share it, which is how they are matched. */
    USHORT ri = ++a->referenceNumber;
    Address(frame, SAPI_MANAGEMENT, TEI_GROUP, FALSE);
    frame[2] = 0x03; /* UI */
    frame[3] = 0x0F; /* management entity */
    frame[4] = (UCHAR)(ri >> 8);
    frame[5] = (UCHAR)ri;
    frame[6] = 0x01; /* identity request, any TEI */
    frame[7] = (UCHAR)((TEI_GROUP << 1) | 0x01);
    Frame(adapter, link, DIR_TERMINAL, frame, sizeof(frame));
    /* Only the address, the message type and the last octet change. Bytes 2 to 5 stay from the
       request, so the answer repeats its reference number. For link 1 the last octet goes from FF
       to 81, which is TEI 64. */
    Address(frame, SAPI_MANAGEMENT, TEI_GROUP, TRUE);
    frame[6] = 0x02; /* identity assigned */
    frame[7] = (UCHAR)((TeiOf(link) << 1) | 0x01);
    Frame(adapter, link, DIR_NETWORK, frame, sizeof(frame));
}

/* Queues four line records and then four frames for each configured link, 12 records with both
   links. LineDemo.cpp counts on this number and on this order for kSetupRow. */
static void LineUp(ULONG adapter)
{
    ZavAdapter* a = &g_zav.adapters[adapter];
    ULONG link;
    Text(adapter, "Layer 1 activation");
    Layer1(adapter, L1_INFO2, F6_SYNCHRONIZED);
    Layer1(adapter, L1_INFO4, F7_ACTIVATED);
    Layer1(adapter, L1_ACTIVATED, F7_ACTIVATED);
    ZavLineOnEvent(a, ZAV_EV_SIM_ACTIVE);
    a->lineChangedMs = ZavNowMs();
    for (link = 1; link <= ZAV_LINKS; ++link) {
        ZavLink* l = &a->links[link - 1];
        if (!l->configured) continue;
        l->sendState = 0;
        l->receiveState = 0;
        l->changedMs = ZavNowMs();
        TeiAssignment(adapter, link);
        Unnumbered(adapter, link, DIR_TERMINAL, 0x7F); /* SABME, P = 1 */
        Unnumbered(adapter, link, DIR_NETWORK, 0x73);  /* UA, F = 1 */
    }
}

/* Plays a call from SETUP to CONNECT ACK and then marks the first call of the link active. It
   leaves sendState 2 and receiveState 3 when it starts from a fresh link. */
static void Call(ULONG adapter, ULONG link)
{
    static const UCHAR* const kSetup[] = {kBearerSpeech, kChannelAny, kCalledNumber};
    static const ULONG kSetupLengths[] = {sizeof(kBearerSpeech), sizeof(kChannelAny),
                                          sizeof(kCalledNumber)};
    Text(adapter, "Outgoing call to 5551234");
    Message(adapter, link, DIR_TERMINAL, Q931_SETUP, kSetup, kSetupLengths, 3);
    One(adapter, link, DIR_NETWORK, Q931_CALL_PROCEEDING, kChannelB1, sizeof(kChannelB1));
    Plain(adapter, link, DIR_NETWORK, Q931_ALERTING);
    Plain(adapter, link, DIR_NETWORK, Q931_CONNECT);
    Plain(adapter, link, DIR_TERMINAL, Q931_CONNECT_ACK);
    Layer1(adapter, L1_B1_ACTIVATED, F7_ACTIVATED);
    g_zav.adapters[adapter].links[link - 1].callActive[0] = 1;
}

/* Goes on with the sequence numbers Call left: right after LineUp and Call, the DISCONNECT has
   N(S) 2 and N(R) 3, bytes 04 06. */
static void Clear(ULONG adapter, ULONG link)
{
    Text(adapter, "Call cleared");
    One(adapter, link, DIR_TERMINAL, Q931_DISCONNECT, kCauseNormal, sizeof(kCauseNormal));
    Plain(adapter, link, DIR_NETWORK, Q931_RELEASE);
    Plain(adapter, link, DIR_TERMINAL, Q931_RELEASE_COMPLETE);
    Layer1(adapter, L1_B1_DEACTIVATED, F7_ACTIVATED);
    g_zav.adapters[adapter].links[link - 1].callActive[0] = 0;
}

/* Queues three records and leaves the links' sequence counters alone; LineUp sets them back to 0
   when the line returns. */
static void LayerOneDrop(ULONG adapter)
{
    ZavAdapter* a = &g_zav.adapters[adapter];
    Text(adapter, "Layer 1 lost");
    Layer1(adapter, L1_LOSS_OF_FRAMING, F8_LOST_FRAMING);
    Layer1(adapter, L1_DEACTIVATED, F3_DEACTIVATED);
    ZavLineOnEvent(a, ZAV_EV_SIM_ENABLED);
    a->lineChangedMs = ZavNowMs();
}

/* The burst is made as it is read, so that it may be far longer than the queue. */
static void Burst(ULONG adapter, ULONG link, ULONG count)
{
    ULONG i;
    for (i = 0; i < ZAV_MAX_OPENS; ++i) {
        ZavOpen* open = &g_zav.opens[i];
        if (open->handle == 0 || open->adapter != adapter || !(open->traceMask & TEV_TRACE_DCHANNEL))
            continue;
        /* Bursts add up, but all frames still unread take the link of the latest one. Nothing is
           queued here and the link statistics do not move. */
        open->burstLeft += count;
        open->burstLink = (UCHAR)link;
    }
}

/* The adapter is used directly as an array index and link counts from 1, so the caller has to pass
   both in range. An unknown script does nothing. */
void ZavTrafficRun(ULONG adapter, const ZavSimTraffic* traffic)
{
    switch (traffic->script) {
    case ZAV_TRAFFIC_LINE_UP: LineUp(adapter); break;
    case ZAV_TRAFFIC_CALL: Call(adapter, traffic->link); break;
    case ZAV_TRAFFIC_CLEAR: Clear(adapter, traffic->link); break;
    case ZAV_TRAFFIC_L1_DROP: LayerOneDrop(adapter); break;
    case ZAV_TRAFFIC_RR_BURST: Burst(adapter, traffic->link, traffic->count); break;
    default: break;
    }
}

/* Writes a whole event or nothing. On FALSE neither the output nor *used has changed, so the
   caller can offer the same event in the next request. An RR takes 4 + 4 bytes, so 39 of them fit
   into 316 bytes. */
static BOOLEAN Put(UCHAR* out, ULONG room, ULONG* used, const ZavTraceEvent* event)
{
    ULONG size = TEV_TRACE_EVENT_HEAD + event->length;
    if (*used + size > room) return FALSE;
    out[*used] = event->type;
    out[*used + 1] = event->direction;
    out[*used + 2] = event->link;
    out[*used + 3] = event->length;
    RtlCopyMemory(out + *used + TEV_TRACE_EVENT_HEAD, event->bytes, event->length);
    *used += size;
    return TRUE;
}

ULONG ZavTraceTake(ZavOpen* open, UCHAR* out, ULONG room, ULONG* used)
{
    ULONG count = 0;
    *used = 0;
    /* An event leaves the ring only after Put has stored it, so one that does not fit stays first
       in line. */
    while (open->traceCount > 0 && Put(out, room, used, &open->trace[open->traceFirst])) {
        open->traceFirst = (open->traceFirst + 1) % ZAV_TRACE_EVENTS;
        --open->traceCount;
        ++count;
    }
    /* Burst frames come only once the ring is empty; if the loop above stopped for lack of room,
       they wait for a later request. */
    while (open->traceCount == 0 && open->burstLeft > 0) {
        ZavTraceEvent event;
        ULONG link = open->burstLink;
        const ZavLink* l = &g_zav.adapters[open->adapter].links[link - 1];
        event.type = 3;
        event.direction = DIR_NETWORK;
        event.link = (UCHAR)link;
        event.length = 4;
        Address(event.bytes, SAPI_SIGNALLING, TeiOf(link), FALSE);
        event.bytes[2] = 0x01;
        /* N(R) is taken when the frame is read, not when the burst was asked for, so a message
           sent in between shows in the remaining frames. */
        event.bytes[3] = (UCHAR)(l->sendState << 1);
        /* The frame that did not fit still counts in burstLeft and is made again by the next read. */
        if (!Put(out, room, used, &event)) break;
        --open->burstLeft;
        ++count;
    }
    return count;
}
