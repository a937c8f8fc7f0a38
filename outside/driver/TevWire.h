/*
 * Wire layout of the adapter driver's request record and messages, as the callers lay them out.
 * Everything is little-endian; the driver reads and writes fields through these offsets only.
 */
#ifndef ZAVUDEREZ_TEV_WIRE_H
#define ZAVUDEREZ_TEV_WIRE_H

/* Device type 0xCCCC, function 0x801, buffered transfer, any access. */
#define TEV_IOCTL_REQUEST 0xCCCC2004u
#define TEV_REQUEST_SIZE 332

/* Offsets in the request record. */
#define TEV_REQ_CODE 0
#define TEV_REQ_SESSION 4
#define TEV_REQ_ADAPTER_COUNT 8    /* register: out */
#define TEV_REQ_NAMES 12           /* register: out, eight slots */
#define TEV_REQ_OPEN_NAME 8        /* open: in */
#define TEV_REQ_OPEN_HANDLE 48     /* open: out */
#define TEV_REQ_OPEN_STATUS 52     /* open: out */
#define TEV_REQ_HANDLE 8           /* close, receive, send: in */
#define TEV_REQ_CLOSE_STATUS 12    /* close: out */
#define TEV_REQ_HEADER_LENGTH 12   /* receive: out; send: in */
#define TEV_REQ_DATA_LENGTH 14
#define TEV_REQ_RECEIVED 16        /* receive: the message */
#define TEV_REQ_CHANNEL 16         /* send: channel byte */
#define TEV_REQ_SENT 17            /* send: the message */

#define TEV_NAME_BYTES 40
#define TEV_NAME_SLOTS 8
#define TEV_MAX_SENT (TEV_REQUEST_SIZE - TEV_REQ_SENT)         /* 315 */
#define TEV_MAX_RECEIVED (TEV_REQUEST_SIZE - TEV_REQ_RECEIVED) /* 316 */

/* Message header. */
#define TEV_MSG_CLASS 0
#define TEV_MSG_WORD 2
#define TEV_MSG_OPCODE 4
#define TEV_MSG_STATUS 8
#define TEV_MSG_ADDRESS 12
#define TEV_CLASS_SESSION 1
#define TEV_CLASS_LINE 2
#define TEV_HEADER_SESSION 12
#define TEV_HEADER_LINE 16
#define TEV_ADDRESS_TAG 0x11

/* Opcodes. */
#define TEV_OP_GSM_OPEN 0x0001u
#define TEV_OP_GSM_CLOSE 0x0002u
#define TEV_OP_LINE_GET_STATUS 0x8800u
#define TEV_OP_LINK_GET_STATUS 0x8900u
#define TEV_OP_CALL_GET_STATUS 0x8A00u
#define TEV_OP_LINE_DISABLE 0x8F00u
#define TEV_OP_LINE_ENABLE 0x9000u
#define TEV_OP_LINE_SET_CONFIG 0x9400u
#define TEV_OP_LINK_SET_CONFIG 0x9600u
#define TEV_OP_LINE_TRACE_ENABLE 0x9800u   /* data: 32-bit trace mask */
#define TEV_OP_LINE_TRACE_DISABLE 0x9900u
#define TEV_OP_LINE_GET_STATISTICS 0x9A00u
#define TEV_OP_LINK_GET_STATISTICS 0x9B00u
#define TEV_OP_LINE_ZERO_STATISTICS 0x9C00u
#define TEV_OP_LINK_ZERO_STATISTICS 0x9D00u

/* TevLinkSetConfig: fixed block, element tags, filler behind the elements. */
#define TEV_LINK_BLOCK 8
#define TEV_LINK_FILLER 8
#define TEV_TAG_DN 0xFA
#define TEV_TAG_SUBADDRESS 0xFB
#define TEV_TAG_SPID 0xFC

/* Reply data lengths of the status queries. */
#define TEV_LINE_STATUS_LENGTH 8
#define TEV_LINK_STATUS_LENGTH 4
#define TEV_CALL_STATUS_LENGTH 4
#define TEV_LINE_STATISTICS_LENGTH 17
#define TEV_LINK_STATISTICS_LENGTH 57

/* Read trace (request 16): out, the number of events and the bytes they take, then the events,
 * each a 4-byte head (record type, direction bits, link, length) and its bytes. */
#define TEV_REQ_TRACE_COUNT 12
#define TEV_REQ_TRACE_BYTES 14
#define TEV_REQ_TRACE_EVENTS 16
#define TEV_TRACE_EVENT_HEAD 4

/* Trace mask bits: D-channel frames, ASCII texts, layer 1 events. */
#define TEV_TRACE_DCHANNEL 0x04u
#define TEV_TRACE_ASCII 0x08u
#define TEV_TRACE_LAYER1 0x10u

#endif /* ZAVUDEREZ_TEV_WIRE_H */
