/*
 * Defines the run-time class data that CTabCtrl's DECLARE_DYNAMIC declares.
 */
#include "CTabCtrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
