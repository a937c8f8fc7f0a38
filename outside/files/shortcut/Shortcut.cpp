// corvanta_shortcut.exe "LINK|TARGET|DESCRIPTION": makes one shell link as the installation made
// the set's Start-menu shortcuts (target path and description, nothing else). The machine builder
// runs it on the machine. Exit code 0 when the link file was saved.
#include <objidl.h>
#include <shlobj.h>
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    std::string argument = commandLine;
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        argument = argument.substr(1, argument.size() - 2);
    size_t first = argument.find('|');
    size_t second = first == std::string::npos ? first : argument.find('|', first + 1);
    if (second == std::string::npos) return 2;
    std::string link = argument.substr(0, first);
    std::string target = argument.substr(first + 1, second - first - 1);
    std::string description = argument.substr(second + 1);

    if (FAILED(CoInitialize(nullptr))) return 1;
    HRESULT result = E_FAIL;
    IShellLinkA* shellLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&shellLink)))) {
        shellLink->SetPath(target.c_str());
        shellLink->SetDescription(description.c_str());
        IPersistFile* file = nullptr;
        if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t wideLink[MAX_PATH];
            if (MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wideLink, MAX_PATH))
                result = file->Save(wideLink, TRUE);
            file->Release();
        }
        shellLink->Release();
    }
    CoUninitialize();
    return SUCCEEDED(result) ? 0 : 1;
}
