// Linked into every test that runs on Wayland: a test whose results are all
// in ends within seconds, even where Qt's Wayland client cannot end.
//
// Qt's Wayland client can deadlock as the application ends (6.4 often, 6.8
// seldom: once in a day of runs here): the main thread waits for the event
// thread to stop, while the event thread waits in wl_display_read_events()
// for a read the main thread will never make. The
// test has printed its results by then and would hang until ctest's limit.
// As the application starts to end, a watchdog is armed: if the process is
// still there after a while, it says so and exits with Qt Test's own status.
// (The leak checker of the sanitizer build then does not run for that test.)

#include <QGuiApplication>
#include <QtTest/private/qtestlog_p.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

void armWatchdog()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(20));
        std::fprintf(stderr, "waylandexit: the application did not end within 20 s of its tests (Qt's Wayland "
                             "client); the test ends here with its own status\n");
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(std::min(QTestLog::failCount(), 127));
    }).detach();
}

void armWatchdogAtTheEnd()
{
    qAddPostRoutine(armWatchdog);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(armWatchdogAtTheEnd)
