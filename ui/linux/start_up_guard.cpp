#include "start_up_guard.h"

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QScreen>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <string>

namespace {

constexpr const char* kNoDisplayLine =
    "vizora: geen grafisch scherm gevonden; start Vizora vanuit een grafische sessie (X11 of "
    "Wayland).\n";

constexpr const char* kDisplayLostLine =
    "vizora: de verbinding met het grafische scherm is verbroken; Vizora stopt.\n";

constexpr const char* kNoPlatformLine =
    "vizora: het grafische platform \"%s\" bestaat niet; Vizora stopt.\n";

constexpr const char* kPlatformRefusedLine =
    "vizora: het grafische platform \"%s\" toont het venster niet op uw eigen scherm (Vizora "
    "werkt onder X11 of Wayland); Vizora stopt.\n";

constexpr const char* kFewColoursLine =
    "vizora: het grafische scherm toont te weinig kleuren (%d bits per beeldpunt, Vizora heeft "
    "er minstens %d nodig); Vizora stopt.\n";

constexpr const char* kNoMemoryLine = "vizora: er is niet genoeg geheugen vrij; Vizora stopt.\n";

bool HasEnv(const char* name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

// Without a platform chosen and without an X or Wayland display, Qt could only give up.
bool WindowSystemReachable()
{
    return HasEnv("QT_QPA_PLATFORM") || HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY");
}

// A platform name as the line can show it: whole, with every byte that a terminal could take
// for a control (and the quote and backslash that would blur where it ends) written as an escape.
std::string Printable(const QByteArray& name)
{
    std::string text;
    for (const char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '"' || byte == '\\') {
            text += '\\';
            text += ch;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            text += escape;
        } else {
            text += ch;
        }
    }
    return text;
}

// --- the platform -------------------------------------------------------------------------------

// The platforms that show the window on the display of the user who started the program. The
// others draw into memory (offscreen, minimal), onto a console's frame buffer (linuxfb, eglfs,
// vkkhrdisplay) or to anyone who connects to a network port (vnc).
constexpr const char* kShowingPlatforms[] = {"xcb", "wayland", "wayland-egl",
                                             "wayland-xcomposite-egl", "wayland-xcomposite-glx"};

bool Showing(const QByteArray& name)
{
    for (const char* platform : kShowingPlatforms)
        if (name.compare(platform, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Whether some platform plugin that Qt would look at answers to this name, read from the
// plugins' metadata without loading them.
bool PlatformInstalled(const QByteArray& name)
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    const QString key = QString::fromLocal8Bit(name);
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            for (const auto& k : meta.value(u"MetaData").toObject().value(u"Keys").toArray())
                if (k.toString().compare(key, Qt::CaseInsensitive) == 0) return true;
        }
    }
    return false;
}

// QT_QPA_PLATFORM is a list of names separated by ';', each with options after a ':'. A name
// that is not one of the showing platforms is refused before Qt can open it; false after the line.
bool PlatformAcceptable()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    for (const QByteArray& entry : asked.split(';')) {
        const qsizetype colon = entry.indexOf(':');
        const QByteArray name = colon < 0 ? entry : entry.left(colon);
        if (name.isEmpty() || Showing(name)) continue;
        const std::string shown = Printable(name);
        std::fprintf(stderr, PlatformInstalled(name) ? kPlatformRefusedLine : kNoPlatformLine,
                     shown.c_str());
        return false;
    }
    return true;
}

// --- the environment ----------------------------------------------------------------------------

// With stdin, stdout or stderr closed, the next file opened would take its number: the held
// text's file, or the display's socket, would then get whatever is written to stderr.
void OpenStandardFiles()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

// Without XDG_RUNTIME_DIR Qt makes a runtime folder in TMPDIR, and with a TMPDIR that does not
// exist it makes it at the root of the file system. Without TMPDIR it takes /tmp.
void AvoidRuntimeFolderAtRoot()
{
    if (HasEnv("XDG_RUNTIME_DIR") || !HasEnv("TMPDIR")) return;
    struct stat st {};
    if (stat(qgetenv("TMPDIR").constData(), &st) != 0 || !S_ISDIR(st.st_mode)) unsetenv("TMPDIR");
}

// --- memory -------------------------------------------------------------------------------------

// What a whole session takes of the address space beyond what is mapped when the program starts:
// measured under limits (ulimit -v) on a machine of 8 cores, a session played through its
// accessibility interface, and a time-out over an open feedback box, ran to the end with 94 MiB
// and failed with 88 MiB; most of it is the stacks of Qt's ten threads. Under a limit that leaves
// less, Qt goes on with threads that do not start, null images and fonts that do not load, and
// crashes or freezes later. The margin is a third more than the measurement.
constexpr unsigned long long kSessionHeadroom = 128ull << 20;
// Qt's painting starts a pooled thread for each core, each with a stack of its own.
constexpr long kMeasuredCores = 8;

unsigned long long ThreadStackSize()
{
    rlimit stack{};
    constexpr unsigned long long kUnlimitedStack = 32ull << 20;  // the C library's default then
    if (getrlimit(RLIMIT_STACK, &stack) != 0 || stack.rlim_cur == RLIM_INFINITY)
        return kUnlimitedStack;
    return stack.rlim_cur;
}

unsigned long long StartHeadroom()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const long cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    const long more = cores > kMeasuredCores ? cores - kMeasuredCores : 0;
    return kSessionHeadroom + static_cast<unsigned long long>(more) * ThreadStackSize();
}

// Read with system calls alone: at this point the C library's allocator may have no room left.
bool AddressSpaceTooSmall()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    unsigned long long pages = 0;
    const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (statm >= 0) {
        char text[64] = {};
        const ssize_t n = read(statm, text, sizeof text - 1);
        for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
            pages = pages * 10 + static_cast<unsigned long long>(text[i] - '0');
        close(statm);
    }
    const auto mapped = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    return limit.rlim_cur < mapped + StartHeadroom();
}

// Under a limit, the C library's allocator would reserve 64 MiB of address space for each thread
// that allocates; whichever threads come first then leave no room for the stack of the next, and
// Qt's painting waits for ever for a thread that did not start. One arena for all keeps what the
// session takes the same from run to run.
void OneArenaUnderLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        mallopt(M_ARENA_MAX, 1);
}

// --- held stderr --------------------------------------------------------------------------------

QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_bPlatformOpen = false;  // read by whichever thread logs
std::terminate_handler g_previousTerminate = nullptr;

// The platform plugin that Qt said it could not find, as the line shows it.
std::string g_missingPlatform;

// Until the platform is open and its screen found fit, what Qt and the window system's own
// libraries write to stderr (libxcb's "Authorization required", Qt's reasons why a plugin did not
// load) goes to a file in memory. A display that cannot serve then ends with the program's one
// line; one that can gets the held text on the real stderr after all.
std::atomic<int> g_realStderr = -1;  // stderr's own descriptor while it is held, else -1
int g_heldStderr = -1;               // the file in memory

// The user who asks for Qt's logging sees it as it comes.
bool QtLoggingAsked()
{
    return HasEnv("QT_DEBUG_PLUGINS") || HasEnv("QT_LOGGING_RULES") || HasEnv("QT_LOGGING_CONF");
}

void HoldStderr()
{
    if (QtLoggingAsked() || fcntl(STDERR_FILENO, F_GETFD) == -1) return;
    const int held = memfd_create("vizora-stderr", MFD_CLOEXEC);
    if (held < 0) return;
    const int real = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (held <= STDERR_FILENO || real < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (real >= 0) close(real);
        close(held);
        return;
    }
    g_heldStderr = held;
    g_realStderr = real;
}

// Copies what was held, as long as stderr takes it: one that is full, read-only or a
// non-blocking pipe that nobody reads gets no more of it.
void CopyHeld(int held, off_t size)
{
    char buffer[4096];
    for (off_t at = 0; at < size;) {
        const ssize_t n = pread(held, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += n;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(STDERR_FILENO, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return;
            done += w;
        }
    }
}

// Gives stderr back, without what was held; safe to call twice, from any thread and from a
// signal handler.
void DropHeldStderr()
{
    const int real = g_realStderr.exchange(-1);
    if (real < 0) return;
    dup2(real, STDERR_FILENO);
    close(real);
    close(g_heldStderr);
}

// Gives stderr back with what was held on it; only what was held before this call is copied.
void ReleaseHeldStderr()
{
    std::fflush(stderr);
    const int real = g_realStderr.exchange(-1);
    if (real < 0) return;
    struct stat st {};
    const off_t size = fstat(g_heldStderr, &st) == 0 ? st.st_size : 0;
    dup2(real, STDERR_FILENO);
    close(real);
    CopyHeld(g_heldStderr, size);
    close(g_heldStderr);
}

[[noreturn]] void SayAndEnd(const char* line)
{
    std::fflush(stderr);
    DropHeldStderr();
    std::fputs(line, stderr);
    std::_Exit(1);
}

// --- a display that does not answer ----------------------------------------------------------

// A display that takes the connection and never answers (a stopped X server, a silent socket)
// would keep the program waiting inside Qt for ever. Only time in which the program could run
// counts: a tick every 100 ms, and of the time between two ticks no more than two ticks' worth,
// so that a program stopped (Ctrl+Z) or starved by a busy machine does not find a display that
// works silent.
constexpr long kAnswerMs = 5000;
constexpr long kTickMs = 100;

long g_waitedMs = 0;       // the signal handler's alone
timespec g_lastTick = {};  // likewise

long MsSince(const timespec& then, const timespec& now)
{
    return (now.tv_sec - then.tv_sec) * 1000 + (now.tv_nsec - then.tv_nsec) / 1000000;
}

void NoAnswer(int)
{
    // What a signal handler may call: clock_gettime, dup2, close, write, _exit.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long gap = MsSince(g_lastTick, now);
    g_lastTick = now;
    g_waitedMs += gap < 0 ? 0 : (gap > 2 * kTickMs ? 2 * kTickMs : gap);
    if (g_waitedMs < kAnswerMs) return;
    DropHeldStderr();
    const ssize_t written = write(STDERR_FILENO, kNoDisplayLine, std::strlen(kNoDisplayLine));
    static_cast<void>(written);
    _exit(1);
}

void AwaitAnswer()
{
    struct sigaction action {};
    action.sa_handler = NoAnswer;
    action.sa_flags = SA_RESTART;  // the ticks interrupt no call of Qt's or the display's
    sigemptyset(&action.sa_mask);
    clock_gettime(CLOCK_MONOTONIC, &g_lastTick);
    g_waitedMs = 0;
    sigaction(SIGALRM, &action, nullptr);
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &alarm, nullptr);
    const itimerval ticks{{0, kTickMs * 1000}, {0, kTickMs * 1000}};
    setitimer(ITIMER_REAL, &ticks, nullptr);
}

void Answered()
{
    const itimerval none{};
    setitimer(ITIMER_REAL, &none, nullptr);
    signal(SIGALRM, SIG_DFL);
}

// --- Qt's messages and fatal errors -----------------------------------------------------------

// Qt's platform plugins say so in one warning when the window system goes away, then end the
// program with exit() or _exit() while every window still lives.
bool SaysDisplayLost(const QString& msg)
{
    return msg.startsWith(u"The X11 connection broke") || msg.startsWith(u"The Wayland connection");
}

// Qt names the plugin in quotes: Could not find the Qt platform plugin "name" in "".
void NoteMissingPlatform(const QString& msg)
{
    static const QString kPrefix = QStringLiteral("Could not find the Qt platform plugin \"");
    if (!msg.startsWith(kPrefix)) return;
    const qsizetype end = msg.lastIndexOf(QStringLiteral("\" in \""));
    if (end < kPrefix.size()) return;
    g_missingPlatform = Printable(msg.mid(kPrefix.size(), end - kPrefix.size()).toLocal8Bit());
}

// A platform that fails to open is fatal to Qt, and a display that goes away ends it: either way
// the program ends with its one line and status 1 instead of a core dump or a crash on the way
// out.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (!g_bPlatformOpen) NoteMissingPlatform(msg);
    if (type == QtFatalMsg && !g_bPlatformOpen) {
        if (QtLoggingAsked() && g_previousHandler) g_previousHandler(type, context, msg);
        std::fflush(stderr);
        DropHeldStderr();
        if (!g_missingPlatform.empty())
            std::fprintf(stderr, kNoPlatformLine, g_missingPlatform.c_str());
        else
            std::fputs(kNoDisplayLine, stderr);
        std::_Exit(1);
    }
    // Said in the program's one line alone, not after Qt's.
    if (g_bPlatformOpen && type != QtFatalMsg && SaysDisplayLost(msg)) SayAndEnd(kDisplayLostLine);
    if (g_previousHandler) g_previousHandler(type, context, msg);
}

// Out of memory ends the program at once, with its one line: Qt is not made to go on after a
// failed allocation, and an exception unwinding through it would leave it in no defined state.
[[noreturn]] void OutOfMemory()
{
    SayAndEnd(kNoMemoryLine);
}

// Qt's own checks throw std::bad_alloc where malloc fails; nothing catches it.
[[noreturn]] void Terminate()
{
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            OutOfMemory();
        } catch (...) {
        }
    }
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

// --- the screen ---------------------------------------------------------------------------------

// Qt's X11 backing store paints in 15 bits per pixel (RGB555) or more. On an 8-bit visual with a
// colour map it has no image format: every painter stays inactive and the first paint crashes
// inside the style.
constexpr int kFewestBitsPerPixel = 15;

// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS and QT_FONT_DPI scale Qt's pixels; a scale of 0, a
// negative one, one that is not a number, or one so large that the screen holds no window in
// Qt's pixels leaves a window of one pixel, or of 65376.
constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 240;

bool ScaleServes(const QScreen& screen)
{
    const qreal ratio = screen.devicePixelRatio();
    // Such a scale can leave the geometry at the ends of int, where QRect's own width overflows.
    const QRect r = screen.geometry();
    const qint64 width = qint64{r.right()} - r.left() + 1;
    const qint64 height = qint64{r.bottom()} - r.top() + 1;
    return std::isfinite(ratio) && ratio > 0 && width >= kLeastWidth && height >= kLeastHeight;
}

}  // namespace

bool CStartUpGuard::BeforePlatform()
{
    OpenStandardFiles();
    // Under a limit on the size of files (ulimit -f), a write past it would end the program with
    // SIGXFSZ: the held text's file in memory counts, and so does a stderr that is a file. The
    // write fails instead, and what it would have written is lost.
    signal(SIGXFSZ, SIG_IGN);
    // First, before anything here allocates.
    if (AddressSpaceTooSmall()) OutOfMemory();
    OneArenaUnderLimit();
    std::set_new_handler(OutOfMemory);
    g_previousTerminate = std::set_terminate(Terminate);
    if (!PlatformAcceptable()) return false;
    if (!WindowSystemReachable()) {
        std::fputs(kNoDisplayLine, stderr);
        return false;
    }
    AvoidRuntimeFolderAtRoot();
    g_previousHandler = qInstallMessageHandler(MessageHandler);
    HoldStderr();
    AwaitAnswer();
    return true;
}

bool CStartUpGuard::PlatformOpen()
{
    Answered();
    g_bPlatformOpen = true;
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        if (pScreen->depth() < kFewestBitsPerPixel) {
            std::fflush(stderr);
            DropHeldStderr();
            std::fprintf(stderr, kFewColoursLine, pScreen->depth(), kFewestBitsPerPixel);
            return false;
        }
        if (!ScaleServes(*pScreen)) {
            std::fflush(stderr);
            DropHeldStderr();
            std::fputs(kNoDisplayLine, stderr);
            return false;
        }
    }
    ReleaseHeldStderr();
    return true;
}
