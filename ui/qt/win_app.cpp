#include "win_app.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "app_identity.h"
#include "version_info.h"

namespace {

CWinApp* g_pApp = nullptr;

bool HasEnv(const char* name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

// Without a platform chosen and without an X or Wayland display, Qt could only give up.
bool WindowSystemReachable()
{
    return HasEnv("QT_QPA_PLATFORM") || HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY");
}

constexpr const char* kNoDisplayLine =
    "vizora: geen grafisch scherm gevonden; start Vizora vanuit een grafische sessie (X11 of "
    "Wayland).\n";

constexpr const char* kDisplayLostLine =
    "vizora: de verbinding met het grafische scherm is verbroken; Vizora stopt.\n";

constexpr const char* kNoPlatformLine =
    "vizora: het grafische platform \"%s\" bestaat niet; Vizora stopt.\n";

constexpr const char* kFewColoursLine =
    "vizora: het grafische scherm toont te weinig kleuren (%d bits per beeldpunt, Vizora heeft "
    "er minstens %d nodig); Vizora stopt.\n";

constexpr const char* kNoMemoryLine = "vizora: er is niet genoeg geheugen vrij; Vizora stopt.\n";

// Qt's X11 backing store paints in 15 bits per pixel (RGB555) or more. On an 8-bit visual with a
// colour map it has no image format: every painter stays inactive and the first paint crashes
// inside the style.
constexpr int kFewestBitsPerPixel = 15;

// The window, its threads' stacks, its fonts and images, and the window system's libraries take
// some 50 MiB of address space beyond what is mapped when the program starts. A limit that leaves
// less (ulimit -v) would not stop Qt at once: it would go on with null images, threads that do
// not start and fonts that do not load, and crash at the first paint.
constexpr unsigned long long kStartHeadroom = 64ull << 20;

bool AddressSpaceTooSmall()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    unsigned long long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%llu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    const auto mapped = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    return limit.rlim_cur < mapped + kStartHeadroom;
}

QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_bPlatformOpen = false;  // read by whichever thread logs
std::terminate_handler g_previousTerminate = nullptr;

// The platform plugin that Qt said it could not find, for the line that ends the program.
char g_missingPlatform[64] = {};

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
    if (QtLoggingAsked()) return;
    const int held = memfd_create("vizora-stderr", MFD_CLOEXEC);
    if (held < 0) return;
    const int real = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (real < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (real >= 0) close(real);
        close(held);
        return;
    }
    g_heldStderr = held;
    g_realStderr = real;
}

// Gives stderr back, with what was held on it when keepHeld; safe to call twice, from any
// thread.
void ReleaseStderr(bool keepHeld)
{
    std::fflush(stderr);
    const int real = g_realStderr.exchange(-1);
    if (real < 0) return;
    dup2(real, STDERR_FILENO);
    close(real);
    char buffer[4096];
    off_t at = 0;
    ssize_t n = 0;
    while (keepHeld && (n = pread(g_heldStderr, buffer, sizeof buffer, at)) > 0) {
        at += n;
        for (ssize_t done = 0, w = 0; done < n; done += w)
            if ((w = write(STDERR_FILENO, buffer + done, n - done)) <= 0) keepHeld = false;
    }
    close(g_heldStderr);
}

// Qt's platform plugins say so in one warning when the window system goes away, then end the
// program with exit() or _exit() while every window still lives.
bool SaysDisplayLost(const QString& msg)
{
    return msg.startsWith(u"The X11 connection broke") || msg.startsWith(u"The Wayland connection");
}

// Qt names the plugin in quotes: Could not find the Qt platform plugin "name" in "".
void NoteMissingPlatform(const QString& msg)
{
    if (!msg.startsWith(u"Could not find the Qt platform plugin \"")) return;
    const qsizetype from = msg.indexOf(u'"') + 1;
    const QByteArray name = msg.mid(from, msg.indexOf(u'"', from) - from).toLocal8Bit();
    qstrncpy(g_missingPlatform, name.constData(), sizeof g_missingPlatform);
}

// A platform that fails to open is fatal to Qt, and a display that goes away ends it: either way
// the program ends with its one line and status 1 instead of a core dump or a crash on the way
// out.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (!g_bPlatformOpen) NoteMissingPlatform(msg);
    if (type == QtFatalMsg && !g_bPlatformOpen) {
        if (QtLoggingAsked() && g_previousHandler) g_previousHandler(type, context, msg);
        ReleaseStderr(false);
        if (g_missingPlatform[0])
            std::fprintf(stderr, kNoPlatformLine, g_missingPlatform);
        else
            std::fputs(kNoDisplayLine, stderr);
        std::_Exit(1);
    }
    if (g_previousHandler) g_previousHandler(type, context, msg);
    if (g_bPlatformOpen && type != QtFatalMsg && SaysDisplayLost(msg)) {
        ReleaseStderr(false);
        std::fputs(kDisplayLostLine, stderr);
        std::_Exit(1);
    }
}

// Out of memory ends the program at once, with its one line: Qt is not made to go on after a
// failed allocation, and an exception unwinding through it would leave it in no defined state.
[[noreturn]] void OutOfMemory()
{
    ReleaseStderr(false);
    std::fputs(kNoMemoryLine, stderr);
    std::_Exit(1);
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

}  // namespace

CWinApp::CWinApp()
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this) g_pApp = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    return 0;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

QWidget* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

QString AfxGetAppName()
{
    QString name = QString::fromUtf8(kVersionInfo.originalFilename);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) name.truncate(dot);
    return name;
}

void AfxInitApplication()
{
    QCoreApplication::setApplicationName(AfxGetAppName());
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kVersionInfo.fileVersion));
    // Ties the window to the desktop entry, and so to its icon, on Wayland.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    // The edits' own menus (Copy, Select All) in the user's language.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

int AfxWinMain(int argc, char* argv[])
{
    if (!WindowSystemReachable()) {
        std::fputs(kNoDisplayLine, stderr);
        return 1;
    }
    if (AddressSpaceTooSmall()) OutOfMemory();
    std::set_new_handler(OutOfMemory);
    g_previousTerminate = std::set_terminate(Terminate);
    g_previousHandler = qInstallMessageHandler(MessageHandler);
    // The program takes no command line, and Qt reads options of its own (-reverse, -style,
    // -stylesheet, -platform, ...) from what QApplication is given: it gets the program's name
    // alone. QApplication keeps a reference to the count, so both outlive it.
    static char fallbackName[] = "vizora";
    static int appArgc = 1;
    static char* appArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    HoldStderr();
    QApplication app(appArgc, appArgv);
    g_bPlatformOpen = true;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (pScreen && pScreen->depth() < kFewestBitsPerPixel) {
        ReleaseStderr(false);
        std::fprintf(stderr, kFewColoursLine, pScreen->depth(), kFewestBitsPerPixel);
        return 1;
    }
    ReleaseStderr(true);
    AfxInitApplication();

    CWinApp* pApp = AfxGetApp();
    if (!pApp) return 1;
    pApp->InitInstance();  // runs the program; the result tells that no message loop follows
    return pApp->ExitInstance();
}
