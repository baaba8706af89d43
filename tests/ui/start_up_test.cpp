// The program started where it cannot serve: no window system, a display that refuses it, a
// platform that does not exist, a screen of too few colours, too little memory. It says so in one
// line, in Dutch, and ends with status 1: no crash, no core dump, nothing of Qt's before it.
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

Ended Run(const QProcessEnvironment& env, const QString& program, const QStringList& args = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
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

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cannotServe_data();
    void cannotServe();
    void tooLittleMemory();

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
    // NAME=value sets a variable, a bare NAME takes it away
    QTest::addColumn<QStringList>("env");
    // an X server of the test's own, whose display the program gets: none, "8-bit" (a screen of
    // 8 bits per pixel) or "refusing" (one that wants a cookie that the program lacks)
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("line");   // the program's last line on stderr
    QTest::addColumn<bool>("onlyLine");  // that line is all it writes; else Qt's come first

    QTest::addRow("no display at all") << QStringList() << QString() << kNoDisplayLine << true;
    QTest::addRow("a display that is not there")
        << QStringList{QStringLiteral("DISPLAY=:97")} << QString() << kNoDisplayLine << true;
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
}

void StartUpTest::cannotServe()
{
    QFETCH(QStringList, env);
    QFETCH(QString, server);
    QFETCH(QString, line);
    QFETCH(bool, onlyLine);
    for (const QString& setting : env) {
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            m_env.remove(setting);
        else
            m_env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    XServer x;
    if (!server.isEmpty()) {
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
    }

    const Ended ended = Run(m_env, QStringLiteral(VIZORA_PROGRAM));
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

// A small limit on the address space (ulimit -v). From the least that lets the loader map the
// program's libraries to some 30 MiB above it, every start ends at once with the program's line;
// without it, Qt went on with null images and fonts that did not load, and crashed or threw
// std::bad_alloc at the first paint.
void StartUpTest::tooLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory does not fit under a small limit");
#endif
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty()) QSKIP("no prlimit (util-linux)");
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto run = [&](qint64 mib) {
        return Run(m_env, prlimit,
                   {QStringLiteral("--as=%1").arg(mib << 20), QStringLiteral("--core=0"),
                    QStringLiteral("--"), QStringLiteral(VIZORA_PROGRAM)});
    };
    auto loaderFailed = [](const Ended& ended) {
        return ended.bFinished && ended.exitCode == 127 && !ended.err.isEmpty() &&
               ended.err.first().contains(u"error while loading shared libraries");
    };

    qint64 least = 16;  // MiB
    while (least < 1024 && loaderFailed(run(least))) least += 8;
    for (qint64 mib : {least, least + 16, least + 32}) {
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

QTEST_GUILESS_MAIN(StartUpTest)
#include "start_up_test.moc"
