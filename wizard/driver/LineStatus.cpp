#include "LineStatus.h"

namespace {

// Runs one question over the session of `ids` and notes a teardown in them.
template <typename Question>
auto OnDevice(TevIds& ids, Question question) {
    CTevDeviceChannel channel(ids.device);
    TevConnection session{channel, ids.session, ids.adapter};
    auto result = question(session);
    if (session.ended) ids.ended = true;
    return result;
}

}  // namespace

int QueryLineStatus(TevIds& ids, int linkCount, int ignored, const LineStatusTexts& texts) {
    return OnDevice(
        ids, [&](TevConnection& session) { return QueryLineStatus(session, linkCount, ignored, texts); });
}

int QueryCallActivity(TevIds& ids, int linkCount) {
    return OnDevice(ids, [&](TevConnection& session) { return QueryCallActivity(session, linkCount); });
}

BOOL ApplyLineConfig(TevIds& ids, int linkCount, int switchStyle, const char* spid1, const char* dn1,
                     const char* subAddress1, const char* spid2, const char* dn2, const char* subAddress2) {
    return OnDevice(ids, [&](TevConnection& session) {
        return ApplyLineConfig(session, linkCount, switchStyle, spid1, dn1, subAddress1, spid2, dn2,
                               subAddress2)
                   ? TRUE
                   : FALSE;
    });
}
