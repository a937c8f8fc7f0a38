/*
 * Defines and registers the map's runtime class, without a factory function.
 */
#include "CMapStringToOb.h"

IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)
