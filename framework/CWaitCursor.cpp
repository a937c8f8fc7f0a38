#include "CWaitCursor.h"
