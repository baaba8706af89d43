#include "exam_accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGroupBox>

#include "button_accessibility.h"
#include "control_ids.h"
#include "dialog_ex.h"
#include "exam_window.h"

namespace {

const char* const kStatusBarProperty = "examStatusBar";

QAccessibleInterface* StatusBarFactory(const QString& className, QObject* object)
{
    if (className == u"QGroupBox" && object->property(kStatusBarProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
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
        QAccessible::installFactory(StatusBarFactory);
        return true;
    }();
    (void)installed;
}

ExamAccessibility::ExamAccessibility(CDialogEx& dlg) : m_dlg(dlg)
{
    InstallExamAccessibility();
    m_statusBar = FrameOf(dlg, IDC_EDIT_TIME);
    if (m_statusBar) m_statusBar->setProperty(kStatusBarProperty, true);
    if (auto* first = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(IDC_RADIO_A)))
        SetAccessibleLabel(first, dlg.GetDlgItem(IDC_EDIT_QUESTION));
}

void ExamAccessibility::AfterPush(const ExamWindow& members)
{
    const std::u16string* answers[] = {&members.m_strAnswerA, &members.m_strAnswerB,
                                       &members.m_strAnswerC};
    for (int i = 0; i < 3; ++i) {
        QWidget* radio = m_dlg.GetDlgItem(IDC_RADIO_A + i);
        const QString text = Spoken(*answers[i]);
        if (radio && radio->accessibleDescription() != text) radio->setAccessibleDescription(text);
    }
    if (m_statusBar) {
        const QString status = QStringLiteral("Tijd: %1, Score: %2, Vraag Nummer: %3")
                                   .arg(QString::fromStdU16String(members.m_strTime),
                                        QString::fromStdU16String(members.m_strScore))
                                   .arg(members.m_nQuestionNumber);
        if (m_statusBar->accessibleDescription() != status)
            m_statusBar->setAccessibleDescription(status);
    }

    QWidget* first = m_dlg.GetDlgItem(IDC_RADIO_A);
    const bool examShown = first && first->isVisibleTo(&m_dlg);
    const QString question = Spoken(members.m_strQuestion);
    const bool newQuestion = examShown && (!m_examShown || m_question != question ||
                                           m_questionNumber != members.m_nQuestionNumber);
    const bool examEnded = !examShown && m_examShown;
    m_examShown = examShown;
    m_question = question;
    m_questionNumber = members.m_nQuestionNumber;

    if (newQuestion) LandOnFirstAnswer();
    // The focus that the hidden answers left with the window goes to the start of the next exam.
    QWidget* focus = m_dlg.focusWidget();
    if (examEnded && (!focus || focus == &m_dlg))
        if (QWidget* start = m_dlg.GetDlgItem(IDOK)) start->setFocus(Qt::OtherFocusReason);
}

void ExamAccessibility::LandOnFirstAnswer()
{
    QWidget* first = m_dlg.GetDlgItem(IDC_RADIO_A);
    // A screen reader reads only a change of focus: when answer A already has it, the window
    // holds it for a moment, so that the new question is heard as well.
    if (m_dlg.focusWidget() == first) m_dlg.setFocus(Qt::OtherFocusReason);
    first->setFocus(Qt::OtherFocusReason);
}
