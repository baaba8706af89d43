#include "exam_accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <string>

#include "button_accessibility.h"
#include "control_ids.h"
#include "dialog_ex.h"

namespace {

const char* const kStatusBarProperty = "examStatusBar";

// A dialog that is a window of its own (WS_EX_APPWINDOW), not a box of its owner, is the
// application's frame: screen readers look for a window's status bar only in a frame.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Dialog) {}
    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Window ? QAccessible::Window : QAccessible::Dialog;
    }
};

// A group box is a grouping, or the status bar once the window has made it one (the property
// holds its ExamAccessibility). The role is asked anew every time, as the interface may be made
// before the window knows its status bar; the description is made when asked, so that a tick
// writes nothing more than the time.
class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    QAccessible::Role role() const override
    {
        return Status() ? QAccessible::StatusBar : QAccessible::Grouping;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            if (const ExamAccessibility* status = Status()) return status->StatusText();
        return QAccessibleWidget::text(t);
    }

private:
    const ExamAccessibility* Status() const
    {
        return static_cast<const ExamAccessibility*>(
            widget()->property(kStatusBarProperty).value<const void*>());
    }
};

// A widget without a look of its own that stands for something screen readers alone are told
// of; the property holds its role.
const char* const kRoleProperty = "examAccessibleRole";

QAccessibleInterface* ExamFactory(const QString& className, QObject* object)
{
    if (className == u"QGroupBox") return new GroupBoxAccessible(static_cast<QWidget*>(object));
    if (className == u"QDialog") return new DialogAccessible(static_cast<QDialog*>(object));
    if (className == u"QWidget") {
        const QVariant role = object->property(kRoleProperty);
        if (role.isValid())
            return new QAccessibleWidget(static_cast<QWidget*>(object),
                                         static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

// A child of the window, shown at no size, for screen readers only.
QWidget* Unseen(QWidget& parent, QAccessible::Role role)
{
    auto* w = new QWidget(&parent);
    w->setProperty(kRoleProperty, static_cast<int>(role));
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(0, 0, 0, 0);
    return w;
}

QString Spoken(const std::u16string& text)
{
    return QString::fromStdU16String(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The group box that frames the control, in the template's own units.
QWidget* FrameOf(const CDialogEx& dlg, int id)
{
    const DialogControl* inner = dlg.FindControl(id);
    if (!inner) return nullptr;
    const ControlTemplate& c = *inner->tpl;
    for (const DialogControl& g : dlg.Controls()) {
        const ControlTemplate& t = *g.tpl;
        if (t.kind == ControlKind::GroupBox && t.x <= c.x && t.y <= c.y &&
            t.x + t.cx >= c.x + c.cx && t.y + t.cy >= c.y + c.cy)
            return g.widget;
    }
    return nullptr;
}

}  // namespace

void InstallExamAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ExamFactory);
        return true;
    }();
    (void)installed;
}

ExamAccessibility::ExamAccessibility(CDialogEx& dlg) : m_dlg(dlg)
{
    m_statusBar = FrameOf(dlg, IDC_EDIT_TIME);
    if (m_statusBar)
        m_statusBar->setProperty(kStatusBarProperty,
                                 QVariant::fromValue(static_cast<const void*>(this)));
    for (int i = 0; i < 3; ++i)
        m_radios[i] = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(IDC_RADIO_A + i));
    const int options[] = {IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG,
                           IDC_CHECK_SHOW_SOLUTION};
    for (int i = 0; i < 4; ++i)
        m_options[i] = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(options[i]));
    m_question = dlg.GetDlgItem(IDC_EDIT_QUESTION);
    m_start = dlg.GetDlgItem(IDOK);
    // The question is read with every answer that the candidate asks about, not only the first.
    for (QAbstractButton* radio : m_radios)
        if (radio) SetAccessibleLabel(radio, m_question);
    m_notice = Unseen(dlg, QAccessible::Notification);
    m_notice->hide();
    m_questionWithA = Unseen(dlg, QAccessible::StaticText);
    m_questionWithA->hide();
    m_focusWatch =
        QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget*) {
            if (m_landedOnB && old == m_radios[1]) {
                m_landedOnB = false;
                SetAccessibleLabel(m_radios[1], m_question);
            }
        });
}

void ExamAccessibility::AfterPush()
{
    // Every tick pushes: only what has changed since the last push is written again.
    for (int i = 0; i < 3; ++i) {
        const CDialogEx::ShownText& answer = m_dlg.Shown(IDC_EDIT_ANSWER_A + i);
        if (answer.changes == m_seenAnswers[i]) continue;
        m_seenAnswers[i] = answer.changes;
        if (m_radios[i]) m_radios[i]->setAccessibleDescription(Spoken(answer.text));
    }
    m_pushed = true;
    // Only a screen reader listens for the status bar's change.
    if (m_statusBar && QAccessible::isActive()) {
        QAccessibleEvent changed(m_statusBar, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }

    const bool examShown = m_radios[0] && m_radios[0]->isVisibleTo(&m_dlg);
    const unsigned question = m_dlg.Shown(IDC_EDIT_QUESTION).changes;
    const unsigned questionNumber = m_dlg.Shown(IDC_EDIT_QUESTION_NUMBER).changes;
    const bool newQuestion = examShown && (!m_examShown || question != m_seenQuestion ||
                                           questionNumber != m_seenQuestionNumber);
    const bool examEnded = !examShown && m_examShown;
    m_examShown = examShown;
    m_seenQuestion = question;
    m_seenQuestionNumber = questionNumber;

    const CDialogEx::ShownText& time = m_dlg.Shown(IDC_EDIT_TIME);
    if (examShown && time.changes != m_seenTime) {
        if (time.text == u"5:00") Notify(QStringLiteral("Nog 5 minuten"));
        if (time.text == u"1:00") Notify(QStringLiteral("Nog 1 minuut"));
    }
    m_seenTime = time.changes;
    if (!examShown) NoticeOptionsCleared();
    for (int i = 0; i < 4; ++i) m_optionMarks[i] = m_options[i] && m_options[i]->isChecked();
    DescribeStart(examShown);

    if (newQuestion) {
        // A screen reader reads nothing when the focus "moves" to where it already is: when
        // answer A has it still, the new question lands on answer B, which is then labelled by
        // the question and answer A together, until the focus leaves it.
        const bool onB = m_radios[0]->hasFocus() && m_radios[1];
        if (onB) {
            m_questionWithA->setAccessibleName(Spoken(m_dlg.Shown(IDC_EDIT_QUESTION).text) +
                                               QStringLiteral("\nAntwoord A: ") +
                                               Spoken(m_dlg.Shown(IDC_EDIT_ANSWER_A).text));
            SetAccessibleLabel(m_radios[1], m_questionWithA);
            m_landedOnB = true;
        }
        m_radios[onB ? 1 : 0]->setFocus(Qt::OtherFocusReason);
    }
    // The focus that the hidden answers left with the window goes to the start of the next exam.
    QWidget* focus = m_dlg.focusWidget();
    if (examEnded && (!focus || focus == &m_dlg) && m_start)
        m_start->setFocus(Qt::OtherFocusReason);
}

void ExamAccessibility::AfterReset()
{
    if (m_start && !m_start->hasFocus()) m_start->setFocus(Qt::OtherFocusReason);
}

QString ExamAccessibility::StatusText() const
{
    if (!m_pushed) return {};
    return QStringLiteral("Tijd: %1, Score: %2, Vraag Nummer: %3")
        .arg(QString::fromStdU16String(m_dlg.Shown(IDC_EDIT_TIME).text),
             QString::fromStdU16String(m_dlg.Shown(IDC_EDIT_SCORE).text),
             QString::fromStdU16String(m_dlg.Shown(IDC_EDIT_QUESTION_NUMBER).text));
}

ExamAccessibility::~ExamAccessibility()
{
    QObject::disconnect(m_focusWatch);
    // The members that the push bound the mode boxes to go before the boxes do.
    for (QAbstractButton* option : m_options)
        if (option) SetAccessibleMark(option, nullptr);
    if (m_statusBar) m_statusBar->setProperty(kStatusBarProperty, QVariant());
}

// Shown anew, as screen readers speak a notification when it appears.
void ExamAccessibility::Notify(const QString& text)
{
    m_notice->hide();
    m_notice->setAccessibleName(text);
    m_notice->show();
}

// While the program waits, the start button tells what the question box and the options show,
// and where the time is heard later; during an exam it says nothing more than its caption.
void ExamAccessibility::DescribeStart(bool examShown)
{
    QString description;
    if (!examShown) {
        QStringList ticked;
        for (QAbstractButton* option : m_options)
            if (option && option->isChecked()) ticked << option->accessibleName();
        description = Spoken(m_dlg.Shown(IDC_EDIT_QUESTION).text) +
                      QStringLiteral("\nAangevinkt: ") + ticked.join(QStringLiteral(", ")) +
                      QStringLiteral(
                          ".\nTijd, score en vraagnummer: in de statusbalk "
                          "(Orca: Insert+Enter op het numeriek klavier, twee keer). "
                          "Nog 5 minuten en nog 1 minuut worden gemeld.");
    }
    if (m_start && description != m_startDescription) {
        m_startDescription = description;
        m_start->setAccessibleDescription(description);
    }
}

// A tick on one option that clears another one (the two modes, the two kinds of feedback) is
// seen at once on the screen; a screen reader hears of the tick only.
void ExamAccessibility::NoticeOptionsCleared()
{
    QWidget* focus = m_dlg.focusWidget();
    bool ticked = false;
    for (QAbstractButton* option : m_options) ticked = ticked || (option && option == focus);
    if (!ticked) return;
    QStringList cleared;
    for (int i = 0; i < 4; ++i)
        if (m_options[i] && m_options[i] != focus && m_optionMarks[i] && !m_options[i]->isChecked())
            cleared << m_options[i]->accessibleName() + QStringLiteral(": niet meer aangevinkt");
    if (cleared.isEmpty()) return;
    if (m_options[0] == focus || m_options[1] == focus)  // the mode sets the time
        cleared << QStringLiteral("Tijd: ") +
                       QString::fromStdU16String(m_dlg.Shown(IDC_EDIT_TIME).text);
    Notify(cleared.join(QStringLiteral(". ")));
}
