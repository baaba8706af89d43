#include "exam_accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QDialog>

#include "button_accessibility.h"
#include "control_ids.h"
#include "dialog_ex.h"
#include "exam_window.h"

namespace {

const char* const kStatusBarProperty = "examStatusBar";

// The same holds for the window: a dialog that is a window of its own (WS_EX_APPWINDOW), not a box
// of its owner, is the application's frame: screen readers look for a window's status bar only in a
// frame.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Dialog) {}
    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Window ? QAccessible::Window : QAccessible::Dialog;
    }
};

// A group box is a grouping, or the status bar once the window has made it one. The role is
// asked anew every time, as the interface may be made before the window knows its status bar.
class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    QAccessible::Role role() const override
    {
        return widget()->property(kStatusBarProperty).toBool() ? QAccessible::StatusBar
                                                               : QAccessible::Grouping;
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
    InstallExamAccessibility();
    m_statusBar = FrameOf(dlg, IDC_EDIT_TIME);
    if (m_statusBar) m_statusBar->setProperty(kStatusBarProperty, true);
    for (int i = 0; i < 3; ++i)
        m_radios[i] = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(IDC_RADIO_A + i));
    m_question = dlg.GetDlgItem(IDC_EDIT_QUESTION);
    LabelWithQuestion(0);
}

void ExamAccessibility::AfterPush(const ExamWindow& members)
{
    const std::u16string* answers[] = {&members.m_strAnswerA, &members.m_strAnswerB,
                                       &members.m_strAnswerC};
    for (int i = 0; i < 3; ++i) {
        const QString text = Spoken(*answers[i]);
        if (m_radios[i] && m_radios[i]->accessibleDescription() != text)
            m_radios[i]->setAccessibleDescription(text);
    }
    if (m_statusBar) {
        const QString status = QStringLiteral("Tijd: %1, Score: %2, Vraag Nummer: %3")
                                   .arg(QString::fromStdU16String(members.m_strTime),
                                        QString::fromStdU16String(members.m_strScore))
                                   .arg(members.m_nQuestionNumber);
        if (m_statusBar->accessibleDescription() != status)
            m_statusBar->setAccessibleDescription(status);
    }

    const bool examShown = m_radios[0] && m_radios[0]->isVisibleTo(&m_dlg);
    const std::u16string& question = members.m_strQuestion;
    const bool newQuestion = examShown && (!m_examShown || m_shownQuestion != question ||
                                           m_questionNumber != members.m_nQuestionNumber);
    const bool examEnded = !examShown && m_examShown;
    m_examShown = examShown;
    m_shownQuestion = question;
    m_questionNumber = members.m_nQuestionNumber;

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

void ExamAccessibility::LabelWithQuestion(int index)
{
    for (int i = 0; i < 3; ++i)
        if (m_radios[i]) SetAccessibleLabel(m_radios[i], i == index ? m_question : nullptr);
}
