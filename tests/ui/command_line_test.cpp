// The program takes no command line: Qt's own options on it reach no part of Qt.
#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtOptionsIgnored_data();
    void qtOptionsIgnored();
};

void CommandLineTest::qtOptionsIgnored_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::addRow("--platform") << QStringList{"--platform", "offscreen"};
    QTest::addRow("with -reverse, -style and -stylesheet") << QStringList{
        "-reverse", "-style", "fusion", "-stylesheet", "/nonexistent", "-platform", "offscreen"};
}

// Told to use the offscreen platform, a Qt program would start on it and keep running; the
// program still looks for the X display it was given, which is not there, and refuses to start
// in its one line and with status 1, as without the options.
void CommandLineTest::qtOptionsIgnored()
{
    QFETCH(QStringList, arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VIZORA_PROGRAM), arguments);
    const bool ended = program.waitForFinished(15000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "the program ran: an option reached Qt");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList err =
        QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!err.isEmpty());
    QCOMPARE(
        err.last(),
        QStringLiteral("vizora: geen grafisch scherm gevonden; start Vizora vanuit een grafische "
                       "sessie (X11 of Wayland)."));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
