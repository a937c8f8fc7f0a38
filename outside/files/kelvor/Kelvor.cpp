// Kelvor.exe, stand-in of the installation's own uninstaller that the set leaves in its program
// folder (the target of the Start-menu uninstall shortcut). It does nothing and exits with 0.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return 0;
}
