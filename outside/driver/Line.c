/*
 * The simulated line: its condition moves by a table of states and events, and everything it
 * reports (line state, layer-3 indicator, layer 1 activation, link states) follows from the
 * condition and the configured links, unless simulation control overrides a value.
 */
#include "ZavDriver.h"

/* Target of TevLineEnable on a disabled line: the condition it had when it was disabled. */
#define ZAV_RESUME 0xFFu

static const UCHAR kTransitions[4][ZAV_EV_COUNT] = {
    /*                  DISABLE            ENABLE               SIM_DISABLED       SIM_ENABLED
                        SIM_ACTIVATING       SIM_ACTIVE */
    /* DISABLED */   {ZAV_LINE_DISABLED, ZAV_RESUME,          ZAV_LINE_DISABLED, ZAV_LINE_ENABLED,
                      ZAV_LINE_ACTIVATING, ZAV_LINE_ACTIVE},
    /* ENABLED */    {ZAV_LINE_DISABLED, ZAV_LINE_ENABLED,    ZAV_LINE_DISABLED, ZAV_LINE_ENABLED,
                      ZAV_LINE_ACTIVATING, ZAV_LINE_ACTIVE},
    /* ACTIVATING */ {ZAV_LINE_DISABLED, ZAV_LINE_ACTIVATING, ZAV_LINE_DISABLED, ZAV_LINE_ENABLED,
                      ZAV_LINE_ACTIVATING, ZAV_LINE_ACTIVE},
    /* ACTIVE */     {ZAV_LINE_DISABLED, ZAV_LINE_ACTIVE,     ZAV_LINE_DISABLED, ZAV_LINE_ENABLED,
                      ZAV_LINE_ACTIVATING, ZAV_LINE_ACTIVE},
};

/* What each condition reports: layer 1 activation (I.430 F1..F8 from 0) and the states of a
 * configured link. An unconfigured link reports TEI unassigned and layer 3 not initialized. */
typedef struct ConditionReport {
    UCHAR l1Activation;
    UCHAR l2State;
    UCHAR l3State;
} ConditionReport;

static const ConditionReport kReports[4] = {
    /* DISABLED */   {0 /* Inactive */, 0 /* TEI unassigned */, 0 /* Layer 3 inactive */},
    /* ENABLED */    {2 /* Deactivated */, 0, 0},
    /* ACTIVATING */ {4 /* Identifying input */, 1 /* Assign awaiting TEI */, 0},
    /* ACTIVE */     {6 /* Activated */, 6 /* Multiple frame established */, 3 /* Layer 3 active */},
};

#define L2_UNCONFIGURED 0
#define L3_UNCONFIGURED 4
#define L2_ESTABLISHED 6
#define L2_TIMER_RECOVERY 7
#define L3_ACTIVE 3

void ZavAdapterReset(ZavAdapter* adapter)
{
    ULONG i;
    RtlZeroMemory(adapter, sizeof(*adapter));
    adapter->condition = ZAV_LINE_ACTIVE;
    adapter->resume = ZAV_LINE_ACTIVE;
    adapter->lineStateOverride = ZAV_SIM_FOLLOW;
    adapter->layer3Override = ZAV_SIM_FOLLOW;
    adapter->l1Override = ZAV_SIM_FOLLOW;
    for (i = 0; i < ZAV_LINKS; ++i) {
        adapter->links[i].l2Override = ZAV_SIM_FOLLOW;
        adapter->links[i].l3Override = ZAV_SIM_FOLLOW;
        adapter->links[i].configured = 1;
        adapter->links[i].changedMs = ZavNowMs();
    }
    adapter->config.switchStyle = ZAV_SIM_ANY;
    adapter->lineChangedMs = ZavNowMs();
}

void ZavLineOnEvent(ZavAdapter* adapter, ZavLineEvent event)
{
    ULONG next = kTransitions[adapter->condition][event];
    ULONG i;
    if (next == ZAV_RESUME) next = adapter->resume;
    if (next == ZAV_LINE_DISABLED && adapter->condition != ZAV_LINE_DISABLED)
        adapter->resume = adapter->condition;
    if (next != ZAV_LINE_ACTIVE) {
        /* No call outlives layer 3. */
        for (i = 0; i < ZAV_LINKS; ++i) RtlZeroMemory(adapter->links[i].callActive, ZAV_CALLS);
    }
    adapter->condition = next;
}

void ZavLinkReport(const ZavAdapter* adapter, ULONG link, UCHAR* l2State, UCHAR* l3State)
{
    const ZavLink* l = &adapter->links[link - 1];
    const ConditionReport* report = &kReports[adapter->condition];
    *l2State = l->configured ? report->l2State : L2_UNCONFIGURED;
    *l3State = l->configured ? report->l3State : L3_UNCONFIGURED;
    if (l->l2Override != ZAV_SIM_FOLLOW) *l2State = l->l2Override;
    if (l->l3Override != ZAV_SIM_FOLLOW) *l3State = l->l3Override;
}

/* Line state: 0 below layer 1, else the highest layer that every configured link reached. */
static UCHAR DerivedLineState(const ZavAdapter* adapter)
{
    BOOLEAN allLayer2 = TRUE;
    BOOLEAN allLayer3 = TRUE;
    BOOLEAN any = FALSE;
    ULONG link;
    if (adapter->condition != ZAV_LINE_ACTIVE) return 0;
    for (link = 1; link <= ZAV_LINKS; ++link) {
        UCHAR l2, l3;
        if (!adapter->links[link - 1].configured) continue;
        ZavLinkReport(adapter, link, &l2, &l3);
        any = TRUE;
        if (l2 != L2_ESTABLISHED && l2 != L2_TIMER_RECOVERY) allLayer2 = FALSE;
        if (l3 != L3_ACTIVE) allLayer3 = FALSE;
    }
    if (!any) return 1;
    if (allLayer3) return 3;
    return allLayer2 ? 2 : 1;
}

void ZavLineReport(const ZavAdapter* adapter, UCHAR* lineState, UCHAR* layer3, UCHAR* l1Activation)
{
    *lineState = DerivedLineState(adapter);
    *layer3 = *lineState == 3 ? 1 : 0;
    *l1Activation = kReports[adapter->condition].l1Activation;
    if (adapter->lineStateOverride != ZAV_SIM_FOLLOW) *lineState = adapter->lineStateOverride;
    if (adapter->layer3Override != ZAV_SIM_FOLLOW) *layer3 = adapter->layer3Override;
    if (adapter->l1Override != ZAV_SIM_FOLLOW) *l1Activation = adapter->l1Override;
}
