#pragma once

// What stands between the program and a window system, or an environment, that cannot serve it:
// each such start ends in one line of the program's own on stderr and status 1, never in a
// crash, a hang or a window that nobody sees. Until the platform is open, what Qt and the window
// system's libraries write to stderr is held back, and shown only when the program goes on.
// Out of memory ends the program the same way, at any time, and so does an address space too
// small for a whole session (ulimit -v), at once.
class CStartUpGuard {
public:
    // Before the QApplication: false, after the line, when the program must not go on.
    static bool BeforePlatform();
    // Right after the QApplication: false, after the line, when its screen cannot serve;
    // otherwise gives stderr back with what was held on it.
    static bool PlatformOpen();
};
