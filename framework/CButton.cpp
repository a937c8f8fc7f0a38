/*
 * Supplies the runtime class information of CButton, whose calls are inline messages.
 */
#include "CButton.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
