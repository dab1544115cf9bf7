#pragma once

#include <thread>

// Reads the system's fonts on a second thread while the game starts. On Linux the
// font configuration is the largest single cost of the first window, which would
// otherwise read it at its first text. Made first thing in main, before the application
// object, so that the configuration is read while the toolkit connects to the display.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Once the application object exists: waits for the configuration, then lists the
    // installed fonts on the second thread. The first text a window lays out waits for
    // that list inside the toolkit, which guards its font list with a lock of its own.
    void listFonts();

private:
    std::thread m_worker;
};
