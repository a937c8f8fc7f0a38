// What the uninstaller removes from disk, in order, and how its progress bar advances: data,
// so that the order, the shown names and the steps can be checked without a machine.
#pragma once
#include <vector>

// The directory a row's path starts from.
enum class RemovalBase {
    Windows,  // W, for example C:\WINDOWS
    Root,     // the drive root of W, for example C:\ (ends in a backslash)
    System,   // S, read when the first row needs it
};

enum class RemovalAction {
    DeleteFile,
    RemoveFolder,
    RenameUtility,  // gives the system's ISDN utility its own name again; the status stays
};

enum class RemovalBus { None, Pcmcia, Pci };

struct RemovalRow {
    RemovalAction action;
    RemovalBase base;
    const char* folder;             // between the base and the name
    const char* name;               // shown as "Deleting: " + name; null: the INF copy name
    bool stepAfter;                 // the progress bar takes a step after the row
    bool atRestartOnFailure;        // what cannot be removed now is removed at the next start
    const char* newName = nullptr;  // RenameUtility: the name in the same folder
};

// The file list with the bus's firmware images in place.
std::vector<RemovalRow> RemovalRows(RemovalBus bus);

// Progress bar of the removal: range 0 to kProgressUpper, step kProgressStep. A step never goes
// past the upper end (the control itself would start again from 0).
constexpr int kProgressUpper = 100;
constexpr int kProgressStep = 4;
int ProgressAfterStep(int position);
