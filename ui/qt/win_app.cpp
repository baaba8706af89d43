#include "win_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app_identity.h"
#include "start_up_guard.h"
#include "version_info.h"

namespace {

CWinApp* g_pApp = nullptr;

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
    if (!CStartUpGuard::BeforePlatform()) return 1;
    // The program takes no command line, and Qt reads options of its own (-reverse, -style,
    // -stylesheet, -platform, ...) from what QApplication is given: it gets the program's name
    // alone, from which it names the window's class (WM_CLASS). QApplication keeps a reference
    // to the count, so both outlive it.
    static char ownName[] = "vizora";
    static int appArgc = 1;
    static char* appArgv[] = {argc > 0 && argv[0] && argv[0][0] ? argv[0] : ownName, nullptr};
    QApplication app(appArgc, appArgv);
    if (!CStartUpGuard::PlatformOpen()) return 1;
    AfxInitApplication();

    CWinApp* pApp = AfxGetApp();
    if (!pApp) return 1;
    pApp->InitInstance();  // runs the program; the result tells that no message loop follows
    return pApp->ExitInstance();
}
