/*
 * Holds the removal as constant tables and joins them into one ordered list for a bus: the common
 * head, that bus's firmware images, then the common tail. The dialog walks the list from front to
 * back, builds each path as base, folder and name, and acts on it, so row order is execution
 * order. Nothing here touches the disk. The progress arithmetic is kept beside the tables because
 * most rows advance the bar.
 */
#include "RemovalList.h"

#include <iterator>

namespace {
using A = RemovalAction;
using B = RemovalBase;

const char kInf[] = "\\inf\\";
const char kInfOther[] = "\\inf\\other\\";
const char kProgramFolder[] = "Corvanta\\";
const char kStartMenuFolder[] = "\\Start Menu\\Programs\\Corvanta\\";
const char kBackslash[] = "\\";

// A folder's files come before the folder itself, since RemoveDirectoryA fails on one that is not
// empty. Kelvor.exe and the program folder are both marked for the restart: if the file cannot be
// deleted now, the folder cannot go either.
const RemovalRow kHeadRows[] = {
    {A::DeleteFile, B::Windows, kInf, nullptr, true, false},
    {A::DeleteFile, B::Windows, kInfOther, nullptr, true, false},
    {A::DeleteFile, B::Windows, kInf, "tevcvondo.inf", true, false},
    {A::DeleteFile, B::Windows, kInf, "mfcvondo.inf", true, false},
    {A::DeleteFile, B::Windows, kInf, "netcvondo.inf", true, false},
    {A::DeleteFile, B::Windows, kInf, "mdmcvondo.inf", true, false},
    {A::DeleteFile, B::Windows, kInf, "tevcvpci.inf", true, false},
    {A::DeleteFile, B::Windows, kInf, "mfcvpci.inf", true, false},
    {A::DeleteFile, B::Windows, kInf, "netcvpci.inf", true, false},
    {A::DeleteFile, B::Root, kProgramFolder, "Lumaro.exe", true, false},
    {A::DeleteFile, B::Root, kProgramFolder, "Lumaro.dll", true, false},
    {A::DeleteFile, B::Root, kProgramFolder, "Kelvor.exe", true, true},
    {A::DeleteFile, B::Root, kProgramFolder, "Uninstall.exe", true, false},
    {A::DeleteFile, B::Root, kProgramFolder, "Purgel.exe", true, false},
    {A::RemoveFolder, B::Root, "", "Corvanta", true, true},
    {A::DeleteFile, B::Windows, kStartMenuFolder, "Halvex Corvanta Ondo Series Wizard.lnk", true, false},
    {A::DeleteFile, B::Windows, kStartMenuFolder, "Halvex Corvanta PCI Wizard.lnk", true, false},
    {A::DeleteFile, B::Windows, kStartMenuFolder, "Halvex BRI Diagnostics.lnk", true, false},
    {A::DeleteFile, B::Windows, kStartMenuFolder, "Halvex Uninstall.lnk", true, false},
    {A::RemoveFolder, B::Windows, kBackslash, "Start Menu\\Programs\\Corvanta", true, false},
    {A::DeleteFile, B::System, kBackslash, "zavuderez.vxd", true, false},
    {A::DeleteFile, B::System, kBackslash, "halvexcbri.sys", true, false},
    {A::DeleteFile, B::System, kBackslash, "TevInst.dll", true, false},
};

// The firmware images of each bus, removed after the drivers.
const RemovalRow kPcmciaFirmwareRows[] = {
    {A::DeleteFile, B::System, kBackslash, "hxbripcieurost.bin", true, false},
    {A::DeleteFile, B::System, kBackslash, "hxbripcinast.bin", true, false},
    {A::DeleteFile, B::System, kBackslash, "hxbripcinau.bin", true, false},
};
const RemovalRow kPciFirmwareRows[] = {
    {A::DeleteFile, B::System, kBackslash, "70431906.bin", true, false},
    {A::DeleteFile, B::System, kBackslash, "70431907.bin", true, false},
    {A::DeleteFile, B::System, kBackslash, "CV-PCI-U.bin", true, false},
};

// The old solwen.exe must be deleted before the last row, because MoveFileA does not replace an
// existing file and the rename of mssolwen.exe would fail.
const RemovalRow kTailRows[] = {
    {A::DeleteFile, B::System, kBackslash, "hxcvpci.dll", true, false},
    {A::DeleteFile, B::System, kBackslash, "dazavuroduzo.hlp", true, false},
    {A::DeleteFile, B::System, kBackslash, "solwen.exe", true, false},
    {A::DeleteFile, B::System, kBackslash, "solwen.hx", false, false},
    {A::RenameUtility, B::System, kBackslash, "mssolwen.exe", false, false, "solwen.exe"},
};

// The row arrays are reached through a pointer, which loses their length, so the count travels
// with it.
struct FirmwareBlock {
    RemovalBus bus;
    const RemovalRow* rows;
    int count;
};
const FirmwareBlock kFirmwareBlocks[] = {
    {RemovalBus::Pcmcia, kPcmciaFirmwareRows, static_cast<int>(std::size(kPcmciaFirmwareRows))},
    {RemovalBus::Pci, kPciFirmwareRows, static_cast<int>(std::size(kPciFirmwareRows))},
};
}  // namespace

// RemovalBus::None matches no block and gets head and tail alone, 28 rows instead of 31. The rows
// are copies, but their strings are literals and outlive the list.
std::vector<RemovalRow> RemovalRows(RemovalBus bus) {
    std::vector<RemovalRow> rows(std::begin(kHeadRows), std::end(kHeadRows));
    for (const auto& block : kFirmwareBlocks)
        if (block.bus == bus) rows.insert(rows.end(), block.rows, block.rows + block.count);
    rows.insert(rows.end(), std::begin(kTailRows), std::end(kTailRows));
    return rows;
}

// The cap is really reached: a PCI removal takes 30 steps with the one before the first row, while
// 25 steps of 4 already fill the bar. From 96 the result is 100, and from 100 it stays 100.
int ProgressAfterStep(int position) {
    int next = position + kProgressStep;
    return next > kProgressUpper ? kProgressUpper : next;
}
