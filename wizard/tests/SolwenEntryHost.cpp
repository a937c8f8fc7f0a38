// Solwen as the whole-program tests run it when they look at the result text: the program itself,
// with an entry that, once the wizard has ended, leaves the text that HalvexEntry handed out in
// HalvexEntry.txt in the temporary folder. No file: HalvexEntry was never called.
#include <windows.h>

#include <cstdio>
#include <string>

#include "CWinApp.h"
#include "HalvexBriCfgApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    const int code = AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
    if (const char* result = WizardApp().m_pResultText) {
        char folder[MAX_PATH] = "";
        GetTempPathA(sizeof folder, folder);
        if (FILE* file = std::fopen((std::string(folder) + "HalvexEntry.txt").c_str(), "w")) {
            std::fputs(result, file);
            std::fclose(file);
        }
    }
    return code;
}
