/*
 * Opens a link file through COM and returns its stored target and description; loaded stays false
 * if a step before reading the target fails.
 */
#include "ShellLinkReader.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

namespace wizard_test {

LinkSeen ReadLink(const std::string& file) {
    LinkSeen seen;
    if (FAILED(CoInitialize(nullptr))) return seen;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* persist = nullptr;
        WCHAR wide[MAX_PATH] = {};
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
            MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, wide, MAX_PATH) &&
            SUCCEEDED(persist->Load(wide, STGM_READ))) {
            char text[MAX_PATH] = {};
            // SUCCEEDED also accepts S_FALSE, GetPath's result for a link without a path, so
            // loaded can be true with an empty target.
            seen.loaded = SUCCEEDED(link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH));
            seen.target = text;
            // Cleared so that a failed GetDescription does not report the target as description.
            text[0] = '\0';
            link->GetDescription(text, sizeof text);
            seen.description = text;
        }
        if (persist) persist->Release();
        link->Release();
    }
    CoUninitialize();
    return seen;
}

}  // namespace wizard_test
