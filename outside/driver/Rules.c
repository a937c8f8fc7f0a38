/*
 * Rules of simulation control: which requests get a dictated reply status, are held, never
 * answered or failed. Every matching rule applies, the first added of each action; a rule with
 * a count stops applying once it has matched that many requests.
 */
#include "ZavDriver.h"

void ZavRulesClear(void) { RtlZeroMemory(g_zav.rules, sizeof(g_zav.rules)); }

BOOLEAN ZavRulesAdd(const ZavSimRule* rule)
{
    ULONG i;
    if (rule->action < ZAV_ACT_REPLY_STATUS || rule->action > ZAV_ACT_FAIL) return FALSE;
    /* A failure must be one, or the request would neither fail nor carry anything back. */
    if (rule->action == ZAV_ACT_FAIL && !NT_ERROR((NTSTATUS)rule->value)) return FALSE;
    for (i = 0; i < ZAV_MAX_RULES; ++i) {
        if (g_zav.rules[i].used) continue;
        g_zav.rules[i].used = TRUE;
        g_zav.rules[i].exhausted = FALSE;
        g_zav.rules[i].rule = *rule;
        return TRUE;
    }
    return FALSE;
}

static BOOLEAN FieldMatches(ULONG field, ULONG value) { return field == ZAV_SIM_ANY || field == value; }

void ZavRulesMatch(ULONG request, ULONG opcode, ULONG link, ZavActions* actions)
{
    BOOLEAN taken[ZAV_ACT_FAIL + 1] = {FALSE};
    ULONG i;
    RtlZeroMemory(actions, sizeof(*actions));
    for (i = 0; i < ZAV_MAX_RULES; ++i) {
        ZavRule* r = &g_zav.rules[i];
        if (!r->used || r->exhausted || taken[r->rule.action]) continue;
        if (!FieldMatches(r->rule.request, request) || !FieldMatches(r->rule.opcode, opcode) ||
            !FieldMatches(r->rule.link, link))
            continue;
        /* A reply gets its status when the message is sent. */
        if (r->rule.action == ZAV_ACT_REPLY_STATUS && request != ZAV_REQ_SEND) continue;
        taken[r->rule.action] = TRUE;
        switch (r->rule.action) {
        case ZAV_ACT_REPLY_STATUS:
            actions->replyStatus = TRUE;
            actions->replyStatusValue = r->rule.value;
            break;
        case ZAV_ACT_HOLD:
            actions->hold = TRUE;
            actions->holdMs = r->rule.value;
            break;
        case ZAV_ACT_NEVER:
            actions->never = TRUE;
            break;
        default:
            actions->fail = TRUE;
            actions->failStatus = r->rule.value;
            break;
        }
        if (r->rule.count != 0 && --r->rule.count == 0) r->exhausted = TRUE;
    }
}
