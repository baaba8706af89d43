// The program started where no window can be shown: one line, in Dutch, and status 1; no crash.
#include <QProcess>
#include <QTest>

class StartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutDisplay_data();
    void withoutDisplay();
};

void StartUpTest::withoutDisplay_data()
{
    QTest::addColumn<QString>("display");  // DISPLAY as the program finds it, empty for none
    QTest::addColumn<bool>("onlyLine");    // our line is all that the program writes
    QTest::addRow("no display at all") << QString() << true;
    QTest::addRow("a display that is not there") << QStringLiteral(":97") << false;
}

void StartUpTest::withoutDisplay()
{
    QFETCH(QString, display);
    QFETCH(bool, onlyLine);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VIZORA_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no signal, no core dump
    QCOMPARE(program.exitCode(), 1);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QStringList err =
        QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(out.isEmpty());
    QVERIFY(!err.isEmpty());
    QCOMPARE(
        err.last(),
        QStringLiteral("vizora: geen grafisch scherm gevonden; start Vizora vanuit een grafische "
                       "sessie (X11 of Wayland)."));
    if (onlyLine) QCOMPARE(err.size(), 1);
}

QTEST_GUILESS_MAIN(StartUpTest)
#include "start_up_test.moc"
