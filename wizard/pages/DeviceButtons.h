// What the setup dialog shows beside a device page: no Apply now, no Update, and the line status
// in setup mode only.
#pragma once

void ShowDevicePageButtons();
