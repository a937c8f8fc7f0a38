/*
 * Supplies the run-time class information for the progress bar class.
 */
#include "CProgressCtrl.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
