// support_showbox CAPTION TEXT FLAGS: shows one message box and exits with the button pressed.
// support_showbox --exit N: exits with N at once.
#include <windows.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--exit") == 0) return std::atoi(argv[2]);
    if (argc != 4) return -1;
    return MessageBoxA(nullptr, argv[2], argv[1], static_cast<UINT>(std::strtoul(argv[3], nullptr, 0)));
}
