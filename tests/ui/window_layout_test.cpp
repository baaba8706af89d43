// The windows as their templates make them: every control's kind, text, place, size and
// styles, the dialog units behind the places, the focus chain, the names a screen reader says,
// and texts that fit their controls.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QValidator>

#include "about_dlg.h"
#include "control_ids.h"
#include "dialog_units.h"
#include "ui_test_support.h"

namespace {

struct ExpectedControl {
    const char* className;
    int id;
    const char* text;
    int x, y, cx, cy;
};

// The exam window's controls in template order, which is also the order of the focus chain.
const ExpectedControl kExamControls[] = {
    {"QPushButton", 1, "Start Proefexamen", 7, 245, 113, 57},
    {"QPushButton", 2, "Afsluiten", 442, 276, 50, 26},
    {"QGroupBox", -1, "Vraagstelling:", 7, 7, 485, 56},
    {"QRadioButton", 1000, "Antwoord A:", 23, 83, 57, 10},
    {"QRadioButton", 1001, "Antwoord B:", 23, 134, 56, 10},
    {"QRadioButton", 1002, "Antwoord C:", 23, 185, 57, 10},
    {"QGroupBox", -1, "Mogelijke Antwoorden:", 7, 69, 485, 168},
    {"QPlainTextEdit", 1003, "", 63, 21, 422, 34},
    {"QPlainTextEdit", 1004, "", 84, 83, 400, 39},
    {"QPlainTextEdit", 1005, "", 84, 134, 400, 39},
    {"QPlainTextEdit", 1006, "", 84, 185, 400, 39},
    {"QLineEdit", 1008, "", 212, 253, 44, 14},
    {"QLineEdit", 1009, "", 212, 270, 44, 14},
    {"QLineEdit", 1010, "", 212, 287, 44, 14},
    {"QLabel", -1, "Tijd:", 194, 253, 15, 8},
    {"QLabel", -1, "Score:", 188, 270, 22, 8},
    {"QLabel", -1, "Vraag Nummer:", 159, 287, 50, 8},
    {"QCheckBox", 1012, "15 Willekeurige Vragen in 20 minuten", 281, 253, 133, 10},
    {"QCheckBox", 1013, "Alle 150 vragen zonder tijdsbestek", 281, 264, 127, 10},
    {"QCheckBox", 1014, "Goed/Fout-Melding na elk Antwoord", 281, 275, 131, 10},
    {"QGroupBox", -1, "Extra Informatie:", 128, 241, 134, 61},
    {"QGroupBox", -1, "Extra Instellingen:", 270, 241, 165, 61},
    {"QPushButton", 1015, "Reset Programma", 442, 245, 50, 26},
    {"QCheckBox", 1017, "Oplossing geven na elk Foutief  Antwoord", 281, 286, 149, 10},
};

// The About box, its three lines of credit and contact being the program's own words.
const ExpectedControl kAboutControls[] = {
    {"QPushButton", 1, "OK", 74, 73, 50, 14},
    {"QLabel", -1, "SportVizora Oefenprogramma, Versie 1.1", 15, 11, 176, 8},
    {"QLabel", -1, nullptr, 50, 26, 114, 8},
    {"QLabel", -1, nullptr, 20, 41, 174, 8},
    {"QLabel", -1, nullptr, 58, 56, 80, 8},
};

// The application's font for one test; the font the desktop gave comes back afterwards.
class FontScope {
public:
    explicit FontScope(int pointSize) : m_saved(QApplication::font())
    {
        QFont font = m_saved;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~FontScope() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

void VerifyControls(CDialogEx& dlg, const ExpectedControl* expected, std::size_t count, int sample)
{
    const std::vector<DialogControl>& controls = dlg.Controls();
    QCOMPARE(controls.size(), count);
    const ExpectedControl& e = expected[sample];
    const DialogControl& c = controls[sample];
    QWidget* w = c.widget;
    QCOMPARE(w->metaObject()->className(), e.className);
    QCOMPARE(controls[sample].tpl->id, e.id);
    if (c.tpl->kind == ControlKind::Edit) {
        QCOMPARE(QString::fromStdU16String(controls[sample].tpl->text),
                 QString());  // filled by pushes
    } else if (e.text) {
        QString caption = CaptionOf(w);
        if (e.id == IDC_BUTTON_RESET) caption.replace(u'\n', u' ');  // its caption wraps
        QCOMPARE(caption, QString::fromUtf8(e.text));
    } else {
        QVERIFY(!CaptionOf(w).isEmpty());
    }
    QCOMPARE(w->geometry(), dlg.Units().MapDialogRect(e.x, e.y, e.cx, e.cy));
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InitWindowTests(); }
    void init() { RestoreLoadedProgram(); }
    void cleanup() { QTRY_VERIFY(!QApplication::activeModalWidget()); }

    void examControls_data();
    void examControls();
    void aboutControls_data();
    void aboutControls();
    void dialogUnits_data();
    void dialogUnits();
    void examWindowFrame();
    void resizingMovesNothing();
    void controlStyles();
    void groupBoxesAndLabelsTakeNoClicks();
    void tabOrder();
    void accessibleNames_data();
    void accessibleNames();
    void everyControlIsNamed();
    void fixedTextsFit_data();
    void fixedTextsFit();
    void groupBoxFrames_data();
    void groupBoxFrames();
};

void WindowLayoutTest::examControls_data()
{
    QTest::addColumn<int>("order");
    for (int i = 0; i < int(std::size(kExamControls)); ++i)
        QTest::addRow("%d %s", i + 1, kExamControls[i].text[0] ? kExamControls[i].text : "edit")
            << i;
}

void WindowLayoutTest::examControls()
{
    QFETCH(int, order);
    CVizoraDlg dlg;
    dlg.Create();
    VerifyControls(dlg, kExamControls, std::size(kExamControls), order);
}

void WindowLayoutTest::aboutControls_data()
{
    QTest::addColumn<int>("order");
    for (int i = 0; i < int(std::size(kAboutControls)); ++i) QTest::addRow("%d", i + 1) << i;
}

void WindowLayoutTest::aboutControls()
{
    QFETCH(int, order);
    CAboutDlg dlg;
    dlg.Create();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Over SportVizora"));
    QCOMPARE(dlg.size(), QSize(dlg.Units().MapX(201), dlg.Units().MapY(94)));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());  // a fixed modal frame
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    VerifyControls(dlg, kAboutControls, std::size(kAboutControls), order);
}

// A unit is a quarter of the font's average letter width across (more only where a caption
// would not fit) and an eighth of its height down, so the window grows with the user's font.
void WindowLayoutTest::dialogUnits_data()
{
    QTest::addColumn<int>("pointSize");
    for (int size : {7, 9, 11, 14}) QTest::addRow("%d pt", size) << size;
}

void WindowLayoutTest::dialogUnits()
{
    QFETCH(int, pointSize);
    FontScope scope(pointSize);
    const QFont font = QApplication::font();
    CVizoraDlg dlg;
    dlg.Create();
    const DialogUnits& units = dlg.Units();
    // Tall enough for a label's line and for a line of a multi-line edit, and no taller.
    QVERIFY(units.baseY >= QFontMetrics(font).height());
    QVERIFY(units.baseY >= QFontMetricsF(font).height());
    QVERIFY(units.baseY < QFontMetricsF(font).height() + 1);
    const double average = DialogUnits::AverageLetterWidth(font);
    QVERIFY(units.baseX >= average);
    QVERIFY2(units.baseX < average * 1.1, "the unit grew more than a caption asks for");
    QCOMPARE(dlg.size(), QSize(units.MapX(499), units.MapY(310)));
    // Rounded at the edges: controls that touch in units touch in pixels.
    QCOMPARE(units.MapDialogRect(7, 7, 100, 20).right() + 1,
             units.MapDialogRect(107, 7, 50, 20).left());
    QCOMPARE(units.MapX(4 * 100), qRound(units.baseX * 100));
    QCOMPARE(units.MapY(8 * 10), units.baseY * 10);
}

void WindowLayoutTest::examWindowFrame()
{
    auto dlg = OpenExamWindow();
    const Qt::WindowFlags flags = dlg->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);  // an entry of its own on the taskbar
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(dlg->minimumSize() != dlg->maximumSize());  // the frame can be dragged
    QVERIFY(!dlg->parentWidget());
    const QRect screen = dlg->screen()->availableGeometry();
    QVERIFY(screen.contains(dlg->frameGeometry()));
    QVERIFY2(qAbs(dlg->frameGeometry().center().x() - screen.center().x()) <= 2, "not centred");
    QVERIFY2(qAbs(dlg->frameGeometry().center().y() - screen.center().y()) <= 2, "not centred");
}

void WindowLayoutTest::resizingMovesNothing()
{
    auto dlg = OpenExamWindow();
    std::vector<QRect> before;
    for (const DialogControl& c : dlg->Controls()) before.push_back(c.widget->geometry());
    for (QSize size : {dlg->size() + QSize(300, 200), dlg->size() / 2}) {
        dlg->resize(size);
        QTRY_COMPARE(dlg->size(), size);
        for (std::size_t i = 0; i < before.size(); ++i)
            QCOMPARE(dlg->Controls()[i].widget->geometry(), before[i]);
    }
}

void WindowLayoutTest::controlStyles()
{
    CVizoraDlg dlg;
    dlg.Create();
    QVERIFY(qobject_cast<QPushButton*>(Control(dlg, IDOK))->isDefault());
    QVERIFY(!qobject_cast<QPushButton*>(Control(dlg, IDCANCEL))->isDefault());
    QCOMPARE(qobject_cast<QPushButton*>(Control(dlg, IDC_BUTTON_RESET))->text(),
             QStringLiteral("Reset\nProgramma"));
    for (int id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C})
        QVERIFY(!Control(dlg, id)->isVisibleTo(&dlg));
    for (int id : {IDC_EDIT_QUESTION, IDC_EDIT_ANSWER_A, IDC_EDIT_ANSWER_B, IDC_EDIT_ANSWER_C}) {
        auto* edit = qobject_cast<QPlainTextEdit*>(Control(dlg, id));
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->frameShape(), QFrame::NoFrame);
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        QVERIFY(edit->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(edit->palette().base().color().alpha(), 0);  // the surface behind shows through
    }
    for (int id : {IDC_EDIT_TIME, IDC_EDIT_SCORE, IDC_EDIT_QUESTION_NUMBER}) {
        auto* edit = qobject_cast<QLineEdit*>(Control(dlg, id));
        QVERIFY(edit->isReadOnly());
        QVERIFY(!edit->hasFrame());
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(edit->palette().base().color().alpha(), 0);
    }
    const QValidator* digits =
        qobject_cast<QLineEdit*>(Control(dlg, IDC_EDIT_QUESTION_NUMBER))->validator();
    QVERIFY(digits);
    QString text = QStringLiteral("12a");
    int pos = 0;
    QCOMPARE(digits->validate(text, pos), QValidator::Invalid);
    text = QStringLiteral("150");
    QCOMPARE(digits->validate(text, pos), QValidator::Acceptable);
    QVERIFY(!qobject_cast<QLineEdit*>(Control(dlg, IDC_EDIT_TIME))->validator());
}

// Group boxes come after the controls they frame; whatever the user clicks inside one must
// reach the control, and a label is no target either.
void WindowLayoutTest::groupBoxesAndLabelsTakeNoClicks()
{
    auto dlg = OpenExamWindow();
    ClickControl(*dlg, IDOK);
    for (const DialogControl& c : dlg->Controls()) {
        const QPoint middle = c.widget->geometry().center();
        QWidget* target = dlg->childAt(middle);
        if (c.tpl->kind == ControlKind::GroupBox || c.tpl->kind == ControlKind::Static)
            QVERIFY2(target != c.widget, qPrintable(CaptionOf(c.widget)));
        else
            QVERIFY2(target == c.widget || c.widget->isAncestorOf(target),
                     qPrintable(QString::number(c.tpl->id)));
    }
}

void WindowLayoutTest::tabOrder()
{
    auto dlg = OpenExamWindow();
    auto walk = [&] {
        QList<int> ids;
        for (int i = 0; i < 10; ++i) {
            ids << QApplication::focusWidget()->objectName().toInt();
            PressKey(*dlg, Qt::Key_Tab);
        }
        return ids;
    };
    QCOMPARE(walk(), (QList<int>{1, 2, 1012, 1013, 1014, 1015, 1017, 1, 2, 1012}));
    // During an exam the options are disabled and the answers come in, as one stop.
    Control(*dlg, IDOK)->setFocus();
    ClickControl(*dlg, IDOK);
    ClickControl(*dlg, IDC_RADIO_B);
    QCOMPARE(walk(), (QList<int>{1001, 1015, 1, 2, 1001, 1015, 1, 2, 1001, 1015}));
}

void WindowLayoutTest::accessibleNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addRow("question") << int(IDC_EDIT_QUESTION) << QStringLiteral("Vraagstelling");
    QTest::addRow("answer A") << int(IDC_EDIT_ANSWER_A) << QStringLiteral("Antwoord A");
    QTest::addRow("answer B") << int(IDC_EDIT_ANSWER_B) << QStringLiteral("Antwoord B");
    QTest::addRow("answer C") << int(IDC_EDIT_ANSWER_C) << QStringLiteral("Antwoord C");
    QTest::addRow("radio A") << int(IDC_RADIO_A) << QStringLiteral("Antwoord A");
    QTest::addRow("time") << int(IDC_EDIT_TIME) << QStringLiteral("Tijd");
    QTest::addRow("score") << int(IDC_EDIT_SCORE) << QStringLiteral("Score");
    QTest::addRow("number") << int(IDC_EDIT_QUESTION_NUMBER) << QStringLiteral("Vraag Nummer");
    QTest::addRow("reset") << int(IDC_BUTTON_RESET) << QStringLiteral("Reset Programma");
    QTest::addRow("solution") << int(IDC_CHECK_SHOW_SOLUTION)
                              << QStringLiteral("Oplossing geven na elk Foutief  Antwoord");
    QTest::addRow("start") << int(IDOK) << QStringLiteral("Start Proefexamen");
}

void WindowLayoutTest::accessibleNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    CVizoraDlg dlg;
    dlg.Create();
    QCOMPARE(AccessibleName(Control(dlg, id)), name);
}

void WindowLayoutTest::everyControlIsNamed()
{
    auto dlg = OpenExamWindow();
    for (const DialogControl& c : dlg->Controls())
        QVERIFY2(!AccessibleName(c.widget).isEmpty(), qPrintable(QString::number(c.tpl->id)));
    // The start/confirm button is named by the caption it has now, and the edits say their text.
    ClickControl(*dlg, IDOK);
    QCOMPARE(AccessibleName(Control(*dlg, IDOK)), QStringLiteral("Antwoord Bevestigen!"));
    QAccessibleInterface* score =
        QAccessible::queryAccessibleInterface(Control(*dlg, IDC_EDIT_SCORE));
    QCOMPARE(score->text(QAccessible::Value), QStringLiteral("0 / 0"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    QCOMPARE(window->text(QAccessible::Name),
             QStringLiteral("OefenExamen SportVizora (Versie 1.1)"));
}

void WindowLayoutTest::fixedTextsFit_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addRow("exam window") << int(IDD_VIZORA_DIALOG);
    QTest::addRow("About box") << int(IDD_ABOUTBOX);
}

// No caption of either window is clipped in the window's font.
void WindowLayoutTest::fixedTextsFit()
{
    QFETCH(int, templateId);
    std::unique_ptr<CDialogEx> dlg;
    if (templateId == IDD_VIZORA_DIALOG)
        dlg = std::make_unique<CVizoraDlg>();
    else
        dlg = std::make_unique<CAboutDlg>();
    dlg->Create();
    VerifyCaptionsFit(*dlg);
}

void WindowLayoutTest::groupBoxFrames_data()
{
    QTest::addColumn<int>("order");     // the box's place in the template
    QTest::addColumn<int>("firstRow");  // a control of the box's first row
    QTest::addRow("Vraagstelling") << 2 << int(IDC_EDIT_QUESTION);
    QTest::addRow("Mogelijke Antwoorden") << 6 << int(IDC_EDIT_ANSWER_A);
    QTest::addRow("Extra Informatie") << 20 << int(IDC_EDIT_TIME);
    QTest::addRow("Extra Instellingen") << 21 << int(IDC_CHECK_RANDOM15);
}

// The frame line runs through the middle of the caption, where the template expects it: on the
// right of the caption the first row of the frame's colour is half the caption's height down, on
// its left there is a gap in the line; the box's first row stands a line below it.
void WindowLayoutTest::groupBoxFrames()
{
    QFETCH(int, order);
    QFETCH(int, firstRow);
    auto dlg = OpenExamWindow();
    auto* box = qobject_cast<QGroupBox*>(dlg->Controls()[order].widget);
    QVERIFY(box);
    const QImage image = box->grab().toImage();
    const int half = box->fontMetrics().height() / 2;
    const QRgb background = image.pixel(image.width() - 10, 0);
    int line = -1;
    for (int y = 0; y < image.height() && line < 0; ++y)
        if (image.pixel(image.width() - 10, y) != background) line = y;
    QVERIFY(qAbs(line - half) <= 1);
    QCOMPARE(image.pixel(half - 1, line), background);
    const int rowTop = Control(*dlg, firstRow)->geometry().top() - box->geometry().top();
    QVERIFY(rowTop - line >= box->fontMetrics().height());
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
