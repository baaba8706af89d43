// The windows as their templates make them: every control of its kind and text, inside the
// client area, inside its group box and clear of the other focusable controls; the dialog units
// behind the places, the styles, the focus chain, the names a screen reader says, and texts that
// fit their controls.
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
#include "window_test_support.h"

namespace {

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

const char* ClassOfKind(const ControlTemplate& t)
{
    switch (t.kind) {
        case ControlKind::PushButton:
            return "QPushButton";
        case ControlKind::GroupBox:
            return "QGroupBox";
        case ControlKind::RadioButton:
            return "QRadioButton";
        case ControlKind::CheckBox:
            return "QCheckBox";
        case ControlKind::Static:
            return "QLabel";
        case ControlKind::Edit:
            return (t.style & ES_MULTILINE) ? "QPlainTextEdit" : "QLineEdit";
    }
    return "";
}

QRect TemplateRect(const ControlTemplate& t)
{
    return QRect(t.x, t.y, t.cx, t.cy);
}

std::unique_ptr<CDialogEx> MakeDialog(int templateId)
{
    std::unique_ptr<CDialogEx> dlg;
    if (templateId == IDD_VIZORA_DIALOG)
        dlg = std::make_unique<CVizoraDlg>();
    else
        dlg = std::make_unique<CAboutDlg>();
    dlg->Create();
    return dlg;
}

// The window of the data row's templateId, built.
std::unique_ptr<CDialogEx> RowDialog()
{
    QFETCH(int, templateId);
    return MakeDialog(templateId);
}

}  // namespace

class WindowLayoutTest : public WindowTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void controlsAsTemplated_data();
    void controlsAsTemplated();
    void controlsInsideTheClientArea_data();
    void controlsInsideTheClientArea();
    void groupBoxesHoldTheirControls_data();
    void groupBoxesHoldTheirControls();
    void focusableControlsDoNotOverlap_data();
    void focusableControlsDoNotOverlap();
    void aboutBoxFrame();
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

void WindowLayoutTest::controlsAsTemplated_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addRow("exam window") << int(IDD_VIZORA_DIALOG);
    QTest::addRow("About box") << int(IDD_ABOUTBOX);
}

// Each template row becomes a control of its kind, in template order, named by its id and
// showing the row's text.
void WindowLayoutTest::controlsAsTemplated()
{
    QFETCH(int, templateId);
    const DialogTemplate* tpl = FindDialogTemplate(templateId);
    QVERIFY(tpl);
    auto dlg = MakeDialog(templateId);
    const std::vector<DialogControl>& controls = dlg->Controls();
    QCOMPARE(controls.size(), tpl->controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& t = tpl->controls[i];
        QWidget* w = controls[i].widget;
        QCOMPARE(controls[i].tpl, &t);
        QCOMPARE(w->metaObject()->className(), ClassOfKind(t));
        if (t.id != IDC_STATIC) QCOMPARE(w->objectName(), QString::number(t.id));
        if (t.kind == ControlKind::Edit) continue;  // its text comes with the pushes
        QString caption = CaptionOf(w);
        if (t.style & BS_MULTILINE) caption.replace(u'\n', u' ');  // its caption wraps
        QCOMPARE(caption, QString::fromStdU16String(t.text));
    }
}

void WindowLayoutTest::controlsInsideTheClientArea_data()
{
    controlsAsTemplated_data();
}

void WindowLayoutTest::controlsInsideTheClientArea()
{
    auto dlg = RowDialog();
    for (const DialogControl& c : dlg->Controls())
        QVERIFY2(dlg->rect().contains(c.widget->geometry()), qPrintable(CaptionOf(c.widget)));
}

void WindowLayoutTest::groupBoxesHoldTheirControls_data()
{
    controlsAsTemplated_data();
}

// A control that the template puts on a group box lies wholly inside it on the screen too.
void WindowLayoutTest::groupBoxesHoldTheirControls()
{
    auto dlg = RowDialog();
    for (const DialogControl& box : dlg->Controls()) {
        if (box.tpl->kind != ControlKind::GroupBox) continue;
        int held = 0;
        for (const DialogControl& c : dlg->Controls()) {
            if (&c == &box || !TemplateRect(*box.tpl).intersects(TemplateRect(*c.tpl))) continue;
            ++held;
            QVERIFY2(box.widget->geometry().contains(c.widget->geometry()),
                     qPrintable(CaptionOf(box.widget) + QStringLiteral(" / ") +
                                QString::number(c.tpl->id)));
        }
        QVERIFY2(held > 0, qPrintable(CaptionOf(box.widget)));
    }
}

void WindowLayoutTest::focusableControlsDoNotOverlap_data()
{
    controlsAsTemplated_data();
}

void WindowLayoutTest::focusableControlsDoNotOverlap()
{
    auto dlg = RowDialog();
    const std::vector<DialogControl>& controls = dlg->Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i].widget;
            QWidget* b = controls[j].widget;
            if (a->focusPolicy() == Qt::NoFocus || b->focusPolicy() == Qt::NoFocus) continue;
            QVERIFY2(!a->geometry().intersects(b->geometry()),
                     qPrintable(QString::number(controls[i].tpl->id) + QStringLiteral(" and ") +
                                QString::number(controls[j].tpl->id)));
        }
    }
}

void WindowLayoutTest::aboutBoxFrame()
{
    CAboutDlg dlg;
    dlg.Create();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Over SportVizora"));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());  // a fixed modal frame
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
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
    // The client area is the template's 499 by 310 units.
    QVERIFY(qAbs(dlg.width() - 499 * units.baseX / 4) <= 0.5);
    QVERIFY(qAbs(dlg.height() - 310 * units.baseY / 8.0) <= 0.5);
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
    controlsAsTemplated_data();
}

// No caption of either window is clipped in the window's font.
void WindowLayoutTest::fixedTextsFit()
{
    auto dlg = RowDialog();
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
