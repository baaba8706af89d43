// Starts a program and watches it from outside: the time from just before its exec until the X
// server maps its first top-level window, then, after a settling pause, its peak resident memory
// from wait4 once it has been ended with SIGTERM. The program carries no hook for any of this.
//
//   map_watch SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]
//
// Prints one line: "<milliseconds to the map> <max RSS in KiB>". Exit status 1 on a timeout or
// when the program ends before it maps a window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double NowMs()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The _NET_WM_PID that the toolkit sets on its windows before mapping them, or -1.
long WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

int Fail(const char* what, pid_t child)
{
    std::fprintf(stderr, "map_watch: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: map_watch SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    const double timeoutMs = std::atof(argv[2]);

    Display* display = XOpenDisplay(nullptr);
    if (!display) return Fail("no X display", 0);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    // Every map of a top-level window is reported to whoever selects this on the root.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) return Fail("fork failed", 0);
    if (child == 0) {
        close(ConnectionNumber(display));
        execv(argv[3], argv + 3);
        _exit(127);
    }

    double mapped = -1;
    while (mapped < 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            // A window of another client on this display would not be ours.
            const long pid = WindowPid(display, event.xmap.window, pidAtom);
            if (pid == child || pid == -1) {
                mapped = NowMs();
                break;
            }
        }
        if (mapped >= 0) break;
        const double left = start + timeoutMs - NowMs();
        if (left <= 0) return Fail("timed out waiting for a window", child);
        if (waitpid(child, nullptr, WNOHANG) == child)
            return Fail("the program ended before it showed a window", -1);
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
    }

    // Lets the program paint and settle, so that its peak memory includes the shown window.
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return Fail("wait4 failed", -1);
    XCloseDisplay(display);
    std::printf("%.3f %ld\n", mapped - start, usage.ru_maxrss);
    return 0;
}
