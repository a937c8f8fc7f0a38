// Resource identifiers of the diagnostics viewer.
#pragma once

#define IDS_SAVE_TRACE_LOG 130
#define IDS_DEVICE_NOT_RESPONDING 131
#define IDS_NOT_A_LOG_FILE 135
#define IDS_CANNOT_REGISTER 137
#define IDS_WARNING 141
#define IDS_FILE_IN_USE 142
#define IDS_NO_DRIVER_COMMUNICATION 143
#define IDS_RESTART_TRACE 144
#define IDS_INFORMATION 145
