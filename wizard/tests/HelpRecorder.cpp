#include "HelpRecorder.h"

#include <cstring>

namespace wizard_test {

namespace {
const char kHelpClass[] = "MS_WINHELP";
constexpr ULONG_PTR kHelpData = 0xA1DE505;  // the mark of a help request among copied data

// The request record that the system's help call copies to the help program; the file name and
// any data of the command follow it at the offsets it gives.
#pragma pack(push, 1)
struct HelpRecord {
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    WORD fileOffset;
    WORD dataOffset;
};
#pragma pack(pop)
}  // namespace

HelpRecorder::HelpRecorder() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kHelpClass;
    RegisterClassA(&wc);
    m_window = CreateWindowA(kHelpClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
    if (m_window) SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HelpRecorder::~HelpRecorder() {
    if (m_window) DestroyWindow(m_window);
}

std::vector<HelpRequest> HelpRecorder::From(HWND window) const {
    std::vector<HelpRequest> requests;
    for (const auto& request : m_requests)
        if (request.from == window) requests.push_back(request);
    return requests;
}

LRESULT CALLBACK HelpRecorder::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<HelpRecorder*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (message != WM_COPYDATA || !self || !copy || copy->dwData != kHelpData || copy->cbData < sizeof(HelpRecord))
        return DefWindowProcA(window, message, wParam, lParam);
    const auto* bytes = static_cast<const char*>(copy->lpData);
    HelpRecord record;
    std::memcpy(&record, bytes, sizeof record);
    HelpRequest request = {reinterpret_cast<HWND>(wParam), record.command, static_cast<ULONG_PTR>(record.data), ""};
    if (record.fileOffset >= sizeof record && record.fileOffset < copy->cbData)
        request.file.assign(bytes + record.fileOffset, strnlen(bytes + record.fileOffset, copy->cbData - record.fileOffset));
    self->m_requests.push_back(request);
    return TRUE;
}

}  // namespace wizard_test
