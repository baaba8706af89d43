#include "exam_accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QDialog>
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

QAccessibleInterface* ExamFactory(const QString& className, QObject* object)
{
    if (className == u"QGroupBox") return new GroupBoxAccessible(static_cast<QWidget*>(object));
    if (className == u"QDialog") return new DialogAccessible(static_cast<QDialog*>(object));
    return nullptr;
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
    m_question = dlg.GetDlgItem(IDC_EDIT_QUESTION);
    LabelWithQuestion(0);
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

    if (newQuestion) {
        // A screen reader reads nothing when the focus "moves" to where it already is: when
        // answer A has it still, the new question lands on answer B.
        const int landing = m_radios[0]->hasFocus() ? 1 : 0;
        LabelWithQuestion(landing);
        m_radios[landing]->setFocus(Qt::OtherFocusReason);
    }
    // The focus that the hidden answers left with the window goes to the start of the next exam.
    QWidget* focus = m_dlg.focusWidget();
    if (examEnded && (!focus || focus == &m_dlg))
        if (QWidget* start = m_dlg.GetDlgItem(IDOK)) start->setFocus(Qt::OtherFocusReason);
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
    if (m_statusBar) m_statusBar->setProperty(kStatusBarProperty, QVariant());
}

void ExamAccessibility::LabelWithQuestion(int index)
{
    for (int i = 0; i < 3; ++i)
        if (m_radios[i]) SetAccessibleLabel(m_radios[i], i == index ? m_question : nullptr);
}
