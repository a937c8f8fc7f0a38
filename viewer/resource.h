// Resource identifiers of the diagnostics viewer.
#pragma once

#define IDS_NOT_A_LOG_FILE 135
