#include "testrunner.h"
#include "testsupport.h"
#include "workarea_p.h"

using namespace ZrPrivate::Win32;

namespace {

MINMAXINFO untouchedRecord()
{
    MINMAXINFO info = {};
    info.ptMaxPosition = {-8, -8};
    info.ptMaxSize = {1296, 1040};
    info.ptMinTrackSize = {120, 40};
    info.ptMaxTrackSize = {1300, 1050};
    return info;
}

bool samePoint(const POINT &a, const POINT &b)
{
    return a.x == b.x && a.y == b.y;
}

MONITORINFO primaryMonitor()
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor;
}

} // namespace

TEST_CASE("the maximised size and position become the primary monitor's work area")
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    monitor.rcMonitor = {0, 0, 1920, 1080};
    monitor.rcWork = {0, 40, 1920, 1080}; // task bar at the top
    monitor.dwFlags = MONITORINFOF_PRIMARY;
    MINMAXINFO info = untouchedRecord();
    CHECK(fitMaximizedToPrimaryWorkArea(info, monitor));
    CHECK(samePoint(info.ptMaxPosition, POINT{0, 40}));
    CHECK(samePoint(info.ptMaxSize, POINT{1920, 1040}));
    // The tracking sizes are the system's business.
    CHECK(samePoint(info.ptMinTrackSize, untouchedRecord().ptMinTrackSize));
    CHECK(samePoint(info.ptMaxTrackSize, untouchedRecord().ptMaxTrackSize));
}

TEST_CASE("a window on another monitor keeps the system's maximised size")
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    monitor.rcMonitor = {1920, 0, 3200, 1024};
    monitor.rcWork = {1920, 0, 3200, 984};
    monitor.dwFlags = 0;
    MINMAXINFO info = untouchedRecord();
    CHECK(!fitMaximizedToPrimaryWorkArea(info, monitor));
    CHECK(samePoint(info.ptMaxPosition, untouchedRecord().ptMaxPosition));
    CHECK(samePoint(info.ptMaxSize, untouchedRecord().ptMaxSize));
}

TEST_CASE("a real window's record is filled from the work area the system reports")
{
    Win32Test::TestWindow window(WS_POPUP);
    REQUIRE(window.handle() != nullptr);
    CHECK(!fitMaximizedToPrimaryWorkArea(window.handle(), nullptr));

    const MONITORINFO monitor = primaryMonitor();
    RECT workArea = {};
    REQUIRE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
    CHECK(EqualRect(&workArea, &monitor.rcWork));

    MINMAXINFO info = untouchedRecord();
    CHECK(fitMaximizedToPrimaryWorkArea(window.handle(), &info));
    CHECK_EQ(info.ptMaxPosition.x, monitor.rcWork.left);
    CHECK_EQ(info.ptMaxPosition.y, monitor.rcWork.top);
    CHECK_EQ(info.ptMaxSize.x, monitor.rcWork.right - monitor.rcWork.left);
    CHECK_EQ(info.ptMaxSize.y, monitor.rcWork.bottom - monitor.rcWork.top);
}

namespace {

bool answerMinMaxInfo(HWND window, UINT message, WPARAM, LPARAM lParam, LRESULT *, void *)
{
    if (message == WM_GETMINMAXINFO)
        fitMaximizedToPrimaryWorkArea(window, reinterpret_cast<MINMAXINFO *>(lParam));
    return false; // the default procedure still runs with the adjusted record
}

} // namespace

// A framed window shows the difference: the system's own maximised rectangle hangs
// its borders off the screen, the answered one is exactly the work area.
TEST_CASE("a window answering the message maximises to the work area")
{
    const MONITORINFO monitor = primaryMonitor();
    Win32Test::TestWindow plain;
    Win32Test::TestWindow answering(WS_OVERLAPPEDWINDOW, &answerMinMaxInfo);
    REQUIRE(plain.handle() != nullptr && answering.handle() != nullptr);
    ShowWindow(plain.handle(), SW_SHOWMAXIMIZED);
    ShowWindow(answering.handle(), SW_SHOWMAXIMIZED);
    Win32Test::pumpMessages(50);
    RECT frame = {};

    GetWindowRect(plain.handle(), &frame);
    CHECK(IsZoomed(plain.handle()));
    CHECK(!EqualRect(&frame, &monitor.rcWork));

    GetWindowRect(answering.handle(), &frame);
    CHECK(IsZoomed(answering.handle()));
    CHECK_EQ(frame.left, monitor.rcWork.left);
    CHECK_EQ(frame.top, monitor.rcWork.top);
    CHECK_EQ(frame.right, monitor.rcWork.right);
    CHECK_EQ(frame.bottom, monitor.rcWork.bottom);
}
