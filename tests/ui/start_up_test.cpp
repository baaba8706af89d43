// The program started where it cannot serve: no window system, a display that refuses it or does
// not answer, a platform that does not exist or would not show the window to its user, a screen
// of too few colours or scaled to nothing, too little memory. It says so in one line, in Dutch,
// and ends with status 1: no crash, no hang, no core dump, nothing of Qt's before it. And a
// stderr that is closed or takes nothing costs the program nothing.
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString kNoDisplayLine = QStringLiteral(
    "vizora: geen grafisch scherm gevonden; start Vizora vanuit een grafische sessie (X11 of "
    "Wayland).");

// The program's own run: how it ended and what it wrote.
struct Ended {
    bool bFinished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QStringList err;  // stderr's lines
};

// fileSizeLimit, when not negative: the limit on the size of files (ulimit -f), in bytes.
Ended Run(const QProcessEnvironment& env, const QString& program, const QStringList& args = {},
          long fileSizeLimit = -1)
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (fileSizeLimit >= 0) {
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit),
                               static_cast<rlim_t>(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // As a shell gives it, whatever the test was started with (Python ignores it).
            signal(SIGXFSZ, SIG_DFL);
        });
    }
    process.start(program, args);
    Ended ended;
    ended.bFinished = process.waitForFinished(30000);
    if (!ended.bFinished) {
        process.kill();
        process.waitForFinished();
    }
    ended.exitStatus = process.exitStatus();
    ended.exitCode = process.exitCode();
    ended.out = QString::fromUtf8(process.readAllStandardOutput());
    ended.err = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return ended;
}

// An X server of the test's own, on a display number that it picks itself.
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished();
    }

    // The display's name (":N"), or empty when Xvfb is not there or does not start.
    QString start(const QStringList& args)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return {};
        m_process.start(xvfb, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
                                  args);
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        const QString number = QString::fromLatin1(m_process.readLine()).trimmed();
        return number.isEmpty() ? QString() : u':' + number;
    }

    // SIGSTOP: the server keeps its socket open and answers nothing; SIGKILL: it is gone.
    void signal(int sig) { ::kill(static_cast<pid_t>(m_process.processId()), sig); }

private:
    QProcess m_process;
};

// An authority file with one cookie, which no client of the test has: a server started with it
// refuses every connection. Xvfb takes each entry's cookie, whatever display it names.
bool WriteCookieFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream stream(&file);  // big-endian, as the file format wants
    auto field = [&stream](const QByteArray& bytes) {
        stream << quint16(bytes.size());
        stream.writeRawData(bytes.constData(), int(bytes.size()));
    };
    stream << quint16(256);  // FamilyLocal
    field("localhost");
    field("0");
    field("MIT-MAGIC-COOKIE-1");
    field(QByteArray::fromHex("5669a07a5669a07a5669a07a5669a07a"));
    return stream.status() == QDataStream::Ok;
}

// A Wayland socket that takes connections and never answers.
class SilentSocket {
public:
    explicit SilentSocket(const QString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (name.size() >= qsizetype(sizeof address.sun_path)) return;
        std::copy(name.begin(), name.end(), address.sun_path);
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 &&
            (bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
             listen(m_fd, 8) != 0)) {
            close(m_fd);
            m_fd = -1;
        }
    }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    ~SilentSocket()
    {
        if (m_fd >= 0) close(m_fd);
    }
    bool listening() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// The folder that Qt makes at the root of the file system when TMPDIR names no folder.
QString RuntimeFolderAtRoot()
{
    const passwd* user = getpwuid(getuid());
    return QStringLiteral("/runtime-") + QString::fromLocal8Bit(user ? user->pw_name : "");
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cannotServe_data();
    void cannotServe();
    void stderrThatTakesNothing_data();
    void stderrThatTakesNothing();
    void tooLittleMemory();
    void stoppedAtTheStart();

private:
    // The program's environment: none of the user's display or Qt logging settings, and
    // runtime and temporary folders of the test's own, so that Qt creates nothing outside.
    QProcessEnvironment m_env;
    QTemporaryDir m_dir;
};

void StartUpTest::init()
{
    QVERIFY(m_dir.isValid());
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XAUTHORITY",
          "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES", "QT_LOGGING_CONF"})
        m_env.remove(QString::fromLatin1(name));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_env.insert(QStringLiteral("TMPDIR"), m_dir.path());
}

void StartUpTest::cannotServe_data()
{
    // NAME=value sets a variable, a bare NAME takes it away; "ulimit -f N" limits the size of
    // files to N bytes
    QTest::addColumn<QStringList>("env");
    // an X server of the test's own, whose display the program gets: none, "24-bit", "8-bit" (a
    // screen of 8 bits per pixel), "refusing" (one that wants a cookie that the program lacks) or
    // "stopped" (one that takes connections and answers nothing); or "silent Wayland", a Wayland
    // socket that does the same
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("line");   // the program's last line on stderr
    QTest::addColumn<bool>("onlyLine");  // that line is all it writes; else Qt's come first

    QTest::addRow("no display at all") << QStringList() << QString() << kNoDisplayLine << true;
    QTest::addRow("a display that is not there")
        << QStringList{QStringLiteral("DISPLAY=:97")} << QString() << kNoDisplayLine << true;
    // Qt's warning goes into the held text's file, which the limit covers too.
    QTest::addRow("no display, under a file-size limit of 0")
        << QStringList{QStringLiteral("DISPLAY=:97"), QStringLiteral("ulimit -f 0")} << QString()
        << kNoDisplayLine << true;
    QTest::addRow("a display that refuses the program")
        << QStringList() << QStringLiteral("refusing") << kNoDisplayLine << true;
    QTest::addRow("a Wayland display without a runtime folder")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=vizora-none"),
                       QStringLiteral("XDG_RUNTIME_DIR")}
        << QString() << kNoDisplayLine << true;
    QTest::addRow("a platform that does not exist")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=vizora-none")} << QString()
        << QStringLiteral(
               "vizora: het grafische platform \"vizora-none\" bestaat niet; Vizora "
               "stopt.")
        << true;
    const QString refused = QStringLiteral(
        "vizora: het grafische platform \"%1\" toont het venster niet op uw eigen scherm (Vizora "
        "werkt onder X11 of Wayland); Vizora stopt.");
    for (const char* platform :
         {"vnc", "offscreen", "minimal", "xcb;offscreen", "VNC:size=64x64"}) {
        const QString name = QString::fromLatin1(platform).section(u';', -1).section(u':', 0, 0);
        QTest::addRow("the platform %s", platform)
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(platform),
                           QStringLiteral("DISPLAY=:97")}
            << QString() << refused.arg(name) << true;
    }
    const QString longName = QStringLiteral("vizora \"none\"\n\x1b[31m") + QString(70, u'x');
    QTest::addRow("a platform whose name has quotes, control codes and 80 bytes")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=") + longName + QStringLiteral(":option")}
        << QString()
        << QStringLiteral("vizora: het grafische platform \"vizora \\\"none\\\"\\x0a\\x1b[31m") +
               QString(70, u'x') + QStringLiteral("\" bestaat niet; Vizora stopt.")
        << true;
    QTest::addRow("a display that does not answer")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR")} << QStringLiteral("stopped")
        << kNoDisplayLine << true;
    QTest::addRow("a Wayland display that does not answer")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"),
                       QStringLiteral("WAYLAND_DISPLAY=vizora-silent")}
        << QStringLiteral("silent Wayland") << kNoDisplayLine << true;
    for (const char* scale : {"0", "nan", "inf", "1e30", "-1"})
        QTest::addRow("QT_SCALE_FACTOR=%s", scale)
            << QStringList{QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(scale)}
            << QStringLiteral("24-bit") << kNoDisplayLine << true;
    QTest::addRow("QT_FONT_DPI=2147483647") << QStringList{QStringLiteral("QT_FONT_DPI=2147483647")}
                                            << QStringLiteral("24-bit") << kNoDisplayLine << true;
    QTest::addRow("Qt's logging asked for")
        << QStringList{QStringLiteral("DISPLAY=:97"),
                       QStringLiteral("QT_LOGGING_RULES=qt.qpa.*=true")}
        << QString() << kNoDisplayLine << false;
    QTest::addRow("a screen of 8 bits per pixel")
        << QStringList() << QStringLiteral("8-bit")
        << QStringLiteral(
               "vizora: het grafische scherm toont te weinig kleuren (8 bits per "
               "beeldpunt, Vizora heeft er minstens 15 nodig); Vizora stopt.")
        << true;
    // Qt then makes its runtime folder in TMPDIR; that TMPDIR names no folder must not make it
    // take the root.
    QTest::addRow("a screen of 8 bits per pixel, without a runtime folder or TMPDIR")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR"),
                       QStringLiteral("TMPDIR=") + m_dir.filePath(QStringLiteral("none"))}
        << QStringLiteral("8-bit")
        << QStringLiteral(
               "vizora: het grafische scherm toont te weinig kleuren (8 bits per "
               "beeldpunt, Vizora heeft er minstens 15 nodig); Vizora stopt.")
        << true;
}

void StartUpTest::cannotServe()
{
    QFETCH(QStringList, env);
    QFETCH(QString, server);
    QFETCH(QString, line);
    QFETCH(bool, onlyLine);
    long fileSizeLimit = -1;
    for (const QString& setting : env) {
        const qsizetype equals = setting.indexOf(u'=');
        if (setting.startsWith(u"ulimit -f "))
            fileSizeLimit = setting.mid(10).toLong();
        else if (equals < 0)
            m_env.remove(setting);
        else
            m_env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    XServer x;
    std::unique_ptr<SilentSocket> silent;
    if (server == u"silent Wayland") {
        silent = std::make_unique<SilentSocket>(m_env.value(QStringLiteral("XDG_RUNTIME_DIR")) +
                                                QStringLiteral("/vizora-silent"));
        QVERIFY(silent->listening());
    } else if (!server.isEmpty()) {
        QStringList args{
            QStringLiteral("-screen"), QStringLiteral("0"),
            server == u"8-bit" ? QStringLiteral("640x480x8") : QStringLiteral("640x480x24")};
        if (server == u"refusing") {
            const QString cookies = m_dir.filePath(QStringLiteral("cookies"));
            QVERIFY(WriteCookieFile(cookies));
            args << QStringLiteral("-auth") << cookies;
            m_env.insert(QStringLiteral("XAUTHORITY"), m_dir.filePath(QStringLiteral("none")));
        }
        const QString display = x.start(args);
        if (display.isEmpty()) QSKIP("no Xvfb to start (scripts/install-deps installs it)");
        m_env.insert(QStringLiteral("DISPLAY"), display);
        if (server == u"stopped") x.signal(SIGSTOP);
    }

    const QString rootFolder = RuntimeFolderAtRoot();
    const bool rootFolderBefore = QFileInfo::exists(rootFolder);
    const Ended ended = Run(m_env, QStringLiteral(VIZORA_PROGRAM), {}, fileSizeLimit);
    if (server == u"stopped") x.signal(SIGKILL);
    if (!rootFolderBefore && QFileInfo::exists(rootFolder)) {
        QDir().rmdir(rootFolder);
        QFAIL(qPrintable(rootFolder + QStringLiteral(" was made")));
    }
    QVERIFY(ended.bFinished);
    QCOMPARE(ended.exitStatus, QProcess::NormalExit);  // no signal, no core dump
    QCOMPARE(ended.exitCode, 1);
    QVERIFY(ended.out.isEmpty());
    QVERIFY2(!ended.err.isEmpty(), "the program said nothing");
    QCOMPARE(ended.err.last(), line);
    if (onlyLine)
        QVERIFY2(ended.err.size() == 1, qPrintable(ended.err.join(u'\n')));
    else
        QVERIFY2(ended.err.size() > 1, "Qt's own messages were held back");
}

void StartUpTest::stderrThatTakesNothing_data()
{
    // how stderr is set up for the program: through the shell, or "pipe", a non-blocking pipe
    // that is full when the program starts and read one second later
    QTest::addColumn<QString>("redirect");
    QTest::addRow("closed") << QStringLiteral("2>&-");
    QTest::addRow("the full device") << QStringLiteral("2>/dev/full");
    QTest::addRow("read-only") << QStringLiteral("2</dev/null");
    QTest::addRow("a full non-blocking pipe") << QStringLiteral("pipe");
}

// Without XDG_RUNTIME_DIR Qt writes a line while stderr is held. Once the platform is open, the
// program gives stderr back with that line, and runs its window, which ends with status 1 when
// the display goes away; before, a closed stderr copied the held text onto itself for ever, and
// one that failed to take it spun and wrote the stack out.
void StartUpTest::stderrThatTakesNothing()
{
    QFETCH(QString, redirect);
    XServer x;
    const QString display =
        x.start({QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
    if (display.isEmpty()) QSKIP("no Xvfb to start (scripts/install-deps installs it)");
    m_env.insert(QStringLiteral("DISPLAY"), display);
    m_env.remove(QStringLiteral("XDG_RUNTIME_DIR"));

    int pipeEnds[2] = {-1, -1};
    qsizetype filled = 0;  // the filler's bytes in the pipe
    QProcess process;
    process.setProcessEnvironment(m_env);
    if (redirect == u"pipe") {
        QVERIFY(pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) == 0);
        const QByteArray filler(4096, 'f');
        for (ssize_t n; (n = write(pipeEnds[1], filler.constData(), filler.size())) > 0;)
            filled += n;
        const int end = pipeEnds[1];
        process.setChildProcessModifier([end] { dup2(end, STDERR_FILENO); });
        process.start(QStringLiteral(VIZORA_PROGRAM));
    } else {
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + redirect,
                       QStringLiteral(VIZORA_PROGRAM)});
    }
    QByteArray written;  // what the program wrote to the pipe, after the filler
    auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; pipeEnds[0] >= 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            written += QByteArray(buffer, n);
    };
    QVERIFY(!process.waitForFinished(1000));
    drain();
    written.remove(0, filled);
    QVERIFY2(!process.waitForFinished(2000), "the program did not run its window");
    x.signal(SIGKILL);
    const bool bFinished = process.waitForFinished(10000);
    if (!bFinished) process.kill();
    process.waitForFinished();
    drain();
    for (const int end : pipeEnds)
        if (end >= 0) close(end);
    QVERIFY2(bFinished, "the program did not end when its display went away");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // lines of text, from Qt or the program, and little of it
    QVERIFY2(written.size() < 1024, written.left(200).toHex().constData());
    for (const char ch : written)
        QVERIFY2(ch == '\n' || (ch >= ' ' && ch < 0x7f), written.toHex().constData());
}

// A small limit on the address space (ulimit -v). From the least that lets the loader map the
// program's libraries to some 100 MiB above it, less than a whole session needs beyond them,
// every start ends at once with the program's line; without it, Qt went on with null images,
// threads that did not start and fonts that did not load, and crashed, froze or threw
// std::bad_alloc, at the first paint or later in the session. (Just above the loader's least, the
// libraries' own start can fail before the program runs: that counts as the loader's.)
void StartUpTest::tooLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory does not fit under a small limit");
#endif
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty()) QSKIP("no prlimit (util-linux)");
    m_env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));  // the line comes first
    auto run = [&](qint64 mib) {
        return Run(m_env, prlimit,
                   {QStringLiteral("--as=%1").arg(mib << 20), QStringLiteral("--core=0"),
                    QStringLiteral("--"), QStringLiteral(VIZORA_PROGRAM)});
    };
    auto loaderFailed = [](const Ended& ended) {
        if (!ended.bFinished || ended.err.isEmpty()) return false;
        if (ended.exitStatus == QProcess::CrashExit)
            return ended.err.first().startsWith(
                u"terminate called after throwing an instance of "
                u"'std::bad_alloc'");
        return ended.exitCode == 127 &&
               ended.err.first().contains(u"error while loading shared libraries");
    };

    qint64 least = 16;  // MiB
    while (least < 1024 && loaderFailed(run(least))) ++least;
    for (qint64 mib :
         {least, least + 1, least + 2, least + 16, least + 32, least + 64, least + 96}) {
        const Ended ended = run(mib);
        const QByteArray what = QByteArray::number(mib) + " MiB: " + ended.err.join(u'\n').toUtf8();
        QVERIFY2(ended.bFinished, what.constData());
        QVERIFY2(ended.exitStatus == QProcess::NormalExit, what.constData());
        QVERIFY2(ended.exitCode == 1, what.constData());
        QVERIFY2(ended.err == QStringList{QStringLiteral(
                                  "vizora: er is niet genoeg geheugen vrij; Vizora stopt.")},
                 what.constData());
    }
}

// Stopped (Ctrl+Z) while it waits for the display to answer, for longer than it waits, on a
// display that works: the time stopped does not count, and it runs on. The display is held back
// until the program waits for it, so that the stop falls within the wait.
void StartUpTest::stoppedAtTheStart()
{
    XServer x;
    const QString display =
        x.start({QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
    if (display.isEmpty()) QSKIP("no Xvfb to start (scripts/install-deps installs it)");
    m_env.insert(QStringLiteral("DISPLAY"), display);
    x.signal(SIGSTOP);
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.start(QStringLiteral(VIZORA_PROGRAM));
    QVERIFY(process.waitForStarted());
    const auto pid = static_cast<pid_t>(process.processId());
    QTest::qSleep(1000);
    ::kill(pid, SIGSTOP);
    x.signal(SIGCONT);
    QTest::qSleep(6000);
    ::kill(pid, SIGCONT);
    const bool ended = process.waitForFinished(2000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    QVERIFY2(!ended, qPrintable(err));
    QVERIFY2(!err.contains(kNoDisplayLine), qPrintable(err));
}

QTEST_GUILESS_MAIN(StartUpTest)
#include "start_up_test.moc"
