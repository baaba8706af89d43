// The Qt layer's application: the QApplication it runs on, its name, resources and entry.
#include "win_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app_icon.h"
#include "app_identity.h"
#include "resource_ids.h"
#include "start_up_guard.h"
#include "string_table.h"
#include "version_info.h"

bool CWinApp::InitInstance()
{
    return true;
}

// As the version block gives it.
std::u16string AfxGetAppName()
{
    QString name = QString::fromUtf8(kVersionInfo.originalFilename);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) name.truncate(dot);
    return name.toStdU16String();
}

// The program's own, decoded when it was built.
HICON AfxLoadIcon(unsigned nIDResource)
{
    Q_ASSERT_X(nIDResource == IDR_MAINFRAME, "AfxLoadIcon", "the program has one icon");
    return VizoraIcon();
}

std::u16string LoadString(unsigned nID)
{
    return StringTableText(nID);
}

void AfxInitApplication()
{
    QCoreApplication::setApplicationName(QString::fromStdU16String(AfxGetAppName()));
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
