// Line status, call activity and the apply sequence (LineQueries) on the adapter driver's device.
#pragma once
#include "LineQueries.h"
#include "TevDriver.h"

int QueryLineStatus(TevIds& ids, int linkCount, int ignored, const LineStatusTexts& texts);
int QueryCallActivity(TevIds& ids, int linkCount);
BOOL ApplyLineConfig(TevIds& ids, int linkCount, int switchStyle, const char* spid1, const char* dn1,
                     const char* subAddress1, const char* spid2, const char* dn2, const char* subAddress2);
