/*
 * Decoding of the configuration that TevLineSetConfig and TevLinkSetConfig load: the switch type
 * code, and the three texts of a logical terminal in their padded elements.
 */
#include "ZavDriver.h"

/* 16-bit switch type code, 16-bit 0. */
BOOLEAN ZavDecodeLineConfig(const UCHAR* data, ULONG length, ULONG* switchStyle)
{
    if (length != 4 || ZavRead16(data + 2) != 0) return FALSE;
    *switchStyle = ZavRead16(data);
    return TRUE;
}

static const UCHAR kLinkBlock[TEV_LINK_BLOCK] = {0, 0, 1, 0, 0, 0, 1, 0};

typedef struct ElementSlot {
    UCHAR tag;
    ULONG offset; /* of the text within ZavSimLinkConfig */
} ElementSlot;

/* The elements in the order the message carries them. */
static const ElementSlot kElements[] = {
    {TEV_TAG_DN, FIELD_OFFSET(ZavSimLinkConfig, directoryNumber)},
    {TEV_TAG_SUBADDRESS, FIELD_OFFSET(ZavSimLinkConfig, subAddress)},
    {TEV_TAG_SPID, FIELD_OFFSET(ZavSimLinkConfig, spid)},
};

/* Tag, length L, L bytes of text, then padding to a multiple of 4 bytes. */
static ULONG ElementSize(ULONG textLength) { return (2 + textLength + 3) & ~3u; }

/* The block, the three elements and the 8 filler bytes, exactly; the texts go into `out`. */
BOOLEAN ZavDecodeLinkConfig(const UCHAR* data, ULONG length, ZavSimLinkConfig* out)
{
    ULONG offset = TEV_LINK_BLOCK;
    ULONG i;
    if (length < TEV_LINK_BLOCK || RtlCompareMemory(data, kLinkBlock, TEV_LINK_BLOCK) != TEV_LINK_BLOCK)
        return FALSE;
    for (i = 0; i < sizeof(kElements) / sizeof(kElements[0]); ++i) {
        char* text = (char*)out + kElements[i].offset;
        ULONG textLength;
        if (offset + 2 > length || data[offset] != kElements[i].tag) return FALSE;
        textLength = data[offset + 1];
        if (offset + ElementSize(textLength) > length) return FALSE;
        RtlCopyMemory(text, data + offset + 2, textLength); /* at most 255 bytes */
        text[textLength] = 0;
        offset += ElementSize(textLength);
    }
    return offset + TEV_LINK_FILLER == length;
}
