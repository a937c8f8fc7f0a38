// bench_startup ROUNDS PROGRAM TITLE REFERENCE TITLE [FLOOR TITLE]: times the start of PROGRAM
// against that of REFERENCE (and of FLOOR, when given), all started the same way: from
// CreateProcess until the program's dialog with that title (not a message box of its) is visible
// and its thread idle (waiting for input, and answering a message sent to the dialog). Each program
// is then closed as a user would cancel it (IDCANCEL to the dialog) and waited for. One untimed
// start of each warms Wine up; then they take turns for ROUNDS rounds. Prints one line per start
// and the medians with their ratios.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD processId;
    const char* title;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    if (owner == search->processId && IsWindowVisible(window) && lstrcmpA(name, "#32770") == 0 &&
        lstrcmpA(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& rate) {
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(rate.QuadPart);
}

// One start: seconds until the dialog is shown and idle, or a negative value on failure.
double TimeStart(const std::string& program, const std::string& title) {
    const DWORD limitMs = 60000;
    LARGE_INTEGER rate, start, now;
    QueryPerformanceFrequency(&rate);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    std::string commandLine = "\"" + program + "\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        std::fprintf(stderr, "bench_startup: cannot start %s (error %lu)\n", program.c_str(), GetLastError());
        return -1;
    }
    Search search = {info.dwProcessId, title.c_str(), nullptr};
    double seconds = -1;
    for (;;) {
        QueryPerformanceCounter(&now);
        const double elapsed = Seconds(start, now, rate);
        if (elapsed * 1000 > limitMs) {
            std::fprintf(stderr, "bench_startup: %s showed no dialog within %lu ms\n", program.c_str(), limitMs);
            break;
        }
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "bench_startup: %s ended before it showed its dialog\n", program.c_str());
            break;
        }
        WaitForInputIdle(info.hProcess, 1);
        search.found = nullptr;
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (!search.found) continue;
        // Shown; idle once its thread waits for input and has handled a message sent to it.
        DWORD_PTR answer = 0;
        WaitForInputIdle(info.hProcess, limitMs);
        if (SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_NORMAL, limitMs, &answer)) {
            QueryPerformanceCounter(&now);
            seconds = Seconds(start, now, rate);
        }
        break;
    }
    if (search.found) PostMessageA(search.found, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(info.hProcess, limitMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "bench_startup: %s did not end when cancelled\n", program.c_str());
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, limitMs);
        seconds = -1;
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc != 6 && argc != 8) || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: bench_startup ROUNDS PROGRAM TITLE REFERENCE TITLE [FLOOR TITLE]\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int count = (argc - 2) / 2;
    static const char* const kNames[] = {"program", "reference", "floor"};
    std::vector<std::string> programs, titles;
    for (int i = 0; i < count; ++i) {
        programs.push_back(argv[2 + 2 * i]);
        titles.push_back(argv[3 + 2 * i]);
    }
    for (int i = 0; i < count; ++i) {
        if (TimeStart(programs[i], titles[i]) < 0) return 1;  // the warm-up start
    }
    std::vector<std::vector<double>> times(count);
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < count; ++turn) {
            // Each round another program goes first, so that none always follows the same one.
            const int i = (round + turn) % count;
            const double seconds = TimeStart(programs[i], titles[i]);
            if (seconds < 0) return 1;
            times[i].push_back(seconds);
            std::printf("round=%d program=%s seconds=%.4f\n", round + 1, kNames[i], seconds);
        }
    }
    const double program = Median(times[0]), reference = Median(times[1]);
    std::printf("median program=%.4f reference=%.4f ratio=%.2f", program, reference, program / reference);
    if (count == 3) {
        const double floor = Median(times[2]);
        std::printf(" floor=%.4f floor_ratio=%.2f over_floor=%.2f", floor, floor / reference, program / floor);
    }
    std::printf("\n");
    return 0;
}
