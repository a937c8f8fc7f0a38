// What the uninstaller's dialog shows of its progress at one moment: the status line and the
// progress bar's position, as the status hook reports it to the test's recorder.
#pragma once

namespace uninstall_test {

// The recorder window's handle, in decimal, in the environment of the programs a test starts.
constexpr const char* kStatusRecorderVariable = "LUMARO_STATUS_RECORDER";

struct ShownStatus {
    int position;
    char text[256];
};

}  // namespace uninstall_test
