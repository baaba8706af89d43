// The screen reader's calls on Qt's accessibility: roles through a factory of interfaces,
// relations and descriptions on the widgets, notifications on widgets without a look.
#include "screen_reader.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>

#include "button_accessibility.h"
#include "dialog_ex.h"

namespace {

using Describe = std::function<std::u16string()>;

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
// holds its description). The role is asked anew every time, as the interface may be made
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
            if (const Describe* status = Status()) return QString::fromStdU16String((*status)());
        return QAccessibleWidget::text(t);
    }

private:
    const Describe* Status() const
    {
        return static_cast<const Describe*>(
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

struct CScreenReader::Layer {
    explicit Layer(CDialogEx& d) : dlg(d) {}

    CDialogEx& dlg;
    QWidget* statusBar = nullptr;
    Describe describeStatus;
    QWidget* notice = nullptr;         // a notification, shown anew for every message
    QWidget* questionWithA = nullptr;  // a label of a control's own, for LabelByText
    QMetaObject::Connection focusWatch;

    QAbstractButton* Button(int id) const
    {
        return qobject_cast<QAbstractButton*>(dlg.GetDlgItem(id));
    }
};

void CScreenReader::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(ExamFactory);
        return true;
    }();
    (void)installed;
}

bool CScreenReader::FollowsTheWindow()
{
    return true;
}

CScreenReader::CScreenReader(CDialogEx& dlg) : m_pLayer(std::make_unique<Layer>(dlg))
{
    m_pLayer->notice = Unseen(dlg, QAccessible::Notification);
    m_pLayer->notice->hide();
    m_pLayer->questionWithA = Unseen(dlg, QAccessible::StaticText);
    m_pLayer->questionWithA->hide();
}

CScreenReader::~CScreenReader()
{
    QObject::disconnect(m_pLayer->focusWatch);
    // The members that the push bound the check boxes to go before the boxes do.
    for (const DialogControl& c : m_pLayer->dlg.Controls())
        if (c.tpl->kind == ControlKind::CheckBox)
            SetAccessibleMark(qobject_cast<QAbstractButton*>(c.widget), nullptr);
    if (m_pLayer->statusBar) m_pLayer->statusBar->setProperty(kStatusBarProperty, QVariant());
}

void CScreenReader::MakeStatusBar(int insideId, std::function<std::u16string()> describe)
{
    m_pLayer->describeStatus = std::move(describe);
    m_pLayer->statusBar = FrameOf(m_pLayer->dlg, insideId);
    if (m_pLayer->statusBar)
        m_pLayer->statusBar->setProperty(
            kStatusBarProperty,
            QVariant::fromValue(static_cast<const void*>(&m_pLayer->describeStatus)));
}

void CScreenReader::StatusChanged()
{
    // Only a screen reader listens for the status bar's change.
    if (m_pLayer->statusBar && QAccessible::isActive()) {
        QAccessibleEvent changed(m_pLayer->statusBar, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void CScreenReader::LabelBy(int id, int labelId)
{
    if (QAbstractButton* button = m_pLayer->Button(id))
        SetAccessibleLabel(button, m_pLayer->dlg.GetDlgItem(labelId));
}

void CScreenReader::LabelByText(int id, const std::u16string& text)
{
    m_pLayer->questionWithA->setAccessibleName(QString::fromStdU16String(text));
    if (QAbstractButton* button = m_pLayer->Button(id))
        SetAccessibleLabel(button, m_pLayer->questionWithA);
}

void CScreenReader::SetDescription(int id, const std::u16string& text)
{
    if (QWidget* w = m_pLayer->dlg.GetDlgItem(id))
        w->setAccessibleDescription(QString::fromStdU16String(text));
}

// Shown anew, as screen readers speak a notification when it appears.
void CScreenReader::Notify(const std::u16string& text)
{
    m_pLayer->notice->hide();
    m_pLayer->notice->setAccessibleName(QString::fromStdU16String(text));
    m_pLayer->notice->show();
}

void CScreenReader::OnFocusLeaving(int id, std::function<void()> leaving)
{
    QObject::disconnect(m_pLayer->focusWatch);
    // A control of the dialog, which outlives the watch: ~CScreenReader ends it.
    QWidget* watched = m_pLayer->dlg.GetDlgItem(id);
    m_pLayer->focusWatch =
        QObject::connect(qApp, &QApplication::focusChanged,
                         [watched, leaving = std::move(leaving)](QWidget* old, QWidget*) {
                             if (watched && old == watched) leaving();
                         });
}

std::u16string CScreenReader::Name(int id) const
{
    const QWidget* w = m_pLayer->dlg.GetDlgItem(id);
    return w ? w->accessibleName().toStdU16String() : std::u16string();
}

bool CScreenReader::IsChecked(int id) const
{
    const QAbstractButton* button = m_pLayer->Button(id);
    return button && button->isChecked();
}

bool CScreenReader::IsVisible(int id) const
{
    const QWidget* w = m_pLayer->dlg.GetDlgItem(id);
    return w && w->isVisibleTo(&m_pLayer->dlg);
}

bool CScreenReader::HasFocus(int id) const
{
    const QWidget* w = m_pLayer->dlg.GetDlgItem(id);
    return w && w->hasFocus();
}

int CScreenReader::FocusedControl() const
{
    const QWidget* focus = m_pLayer->dlg.focusWidget();
    for (const DialogControl& c : m_pLayer->dlg.Controls())
        if (focus && c.widget == focus) return c.tpl->id;
    return 0;
}

bool CScreenReader::WindowHoldsNoFocus() const
{
    const QWidget* focus = m_pLayer->dlg.focusWidget();
    return !focus || focus == &m_pLayer->dlg;
}

bool CScreenReader::BoxIsOpen() const
{
    return m_pLayer->dlg.IsBlockedByModal();
}

void CScreenReader::SetFocus(int id)
{
    if (QWidget* w = m_pLayer->dlg.GetDlgItem(id)) w->setFocus(Qt::OtherFocusReason);
}
