// The program entry of every program built on the framework. It is a file of its own so that a
// program (or a test's host of one) may bring its own entry that calls AfxWinMain.
#include "CWinApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
