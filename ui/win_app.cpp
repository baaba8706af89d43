#include "win_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>
#include <cstdio>
#include <cstdlib>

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

QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_bPlatformOpen = false;  // read by whichever thread logs

// Qt's platform plugins say so in one warning when the window system goes away, then end the
// program with exit() or _exit() while every window still lives.
bool SaysDisplayLost(const QString& msg)
{
    return msg.startsWith(u"The X11 connection broke") || msg.startsWith(u"The Wayland connection");
}

// A platform that fails to open is fatal to Qt, and a display that goes away ends it: either way
// the program ends with its one line and status 1 instead of a core dump or a crash on the way
// out.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type == QtFatalMsg && !g_bPlatformOpen) {
        std::fputs(kNoDisplayLine, stderr);
        std::_Exit(1);
    }
    if (g_previousHandler) g_previousHandler(type, context, msg);
    if (g_bPlatformOpen && type != QtFatalMsg && SaysDisplayLost(msg)) {
        std::fputs(kDisplayLostLine, stderr);
        std::_Exit(1);
    }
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
    QGuiApplication::setDesktopFileName(QStringLiteral("be.vizora.Vizora"));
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
    g_previousHandler = qInstallMessageHandler(MessageHandler);
    // The program takes no command line, and Qt reads options of its own (-reverse, -style,
    // -stylesheet, -platform, ...) from what QApplication is given: it gets the program's name
    // alone. QApplication keeps a reference to the count, so both outlive it.
    static char fallbackName[] = "vizora";
    static int appArgc = 1;
    static char* appArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication app(appArgc, appArgv);
    g_bPlatformOpen = true;
    AfxInitApplication();

    CWinApp* pApp = AfxGetApp();
    if (!pApp) return 1;
    pApp->InitInstance();  // runs the program; the result tells that no message loop follows
    return pApp->ExitInstance();
}
