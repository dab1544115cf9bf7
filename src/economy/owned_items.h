#pragma once

// Which position of SoftOwned and CompOwned stands for which shop item; the positions
// are also the order of the flags in a save file.
namespace SoftItem {
enum Position : int {
    InternetExplorer = 1,
    OpenOffice = 2,
    Dialer = 3,
    WindowsPlus = 4,
    VisualBasic = 5,
    OutlookExpress = 6,
    InetForLan = 7,
    Antivirus = 8,
    MSOffice = 9,
};
}  // namespace SoftItem

namespace CompItem {
enum Position : int {
    Memory = 1,
    Modem = 2,
    NetworkCard = 3,
    PrinterScanner = 4,
    CallerIdBlocker = 5,
    LaserMouse = 6,
    Hub = 7,
    DvdDrive = 8,
    HardDisk = 9,
};
}  // namespace CompItem
