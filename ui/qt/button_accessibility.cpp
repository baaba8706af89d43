#include "button_accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "control_ids.h"
#include "dialog_ex.h"

namespace {

const char* const kLabelProperty = "accessibleLabel";
const char* const kMarkProperty = "accessibleMark";

class CheckableButtonAccessible : public QAccessibleWidget {
public:
    CheckableButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = Button()->isChecked();
        const QVariant held = widget()->property(kMarkProperty);
        if (held.isValid() && *static_cast<const std::int32_t*>(held.value<const void*>()) == 1)
            st.checked = true;
        st.pressed = Button()->isDown();
        return st;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != toggleAction()) return QAccessibleWidget::doAction(actionName);
        // At once, on the control as it stands now: an animated click would come 100 ms later,
        // when the control may have been disabled and the exam begun. No check box or radio
        // button opens a box, so the caller waits for nothing. A hidden control takes no click.
        if (widget()->isEnabled() && widget()->isVisible()) Button()->click();
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto rels = QAccessibleWidget::relations(match);
        const auto label = widget()->property(kLabelProperty).value<QPointer<QWidget>>();
        if ((match & QAccessible::Label) && label)
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label.data()))
                rels.append({iface, QAccessible::Label});
        return rels;
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A push button of a dialog template, as Qt's own presents it, but with the dialog's default
// button fixed at control 1, the button that Enter clicks wherever no push button has the focus.
class PushButtonAccessible : public QAccessibleWidget {
public:
    explicit PushButtonAccessible(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.pressed = Button()->isDown();
        st.defaultButton = widget()->objectName() == QString::number(IDOK);
        return st;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text().remove(u'&');
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
        if (widget()->isEnabled()) Button()->animateClick();
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

QAccessibleInterface* ButtonFactory(const QString& className, QObject* object)
{
    if (className == u"QPushButton") {
        auto* button = static_cast<QPushButton*>(object);
        if (dynamic_cast<CDialogEx*>(button->window())) return new PushButtonAccessible(button);
        return nullptr;
    }
    if (className == u"QCheckBox")
        return new CheckableButtonAccessible(static_cast<QCheckBox*>(object),
                                             QAccessible::CheckBox);
    if (className == u"QRadioButton")
        return new CheckableButtonAccessible(static_cast<QRadioButton*>(object),
                                             QAccessible::RadioButton);
    return nullptr;
}

}  // namespace

void InstallButtonAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ButtonFactory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleLabel(QAbstractButton* button, QWidget* label)
{
    button->setProperty(kLabelProperty, QVariant::fromValue(QPointer<QWidget>(label)));
}

void SetAccessibleMark(QAbstractButton* checkBox, const std::int32_t* boundMark)
{
    // Every push binds again: the property changes only when the binding does.
    const void* bound = checkBox->property(kMarkProperty).value<const void*>();
    if (bound == boundMark) return;
    checkBox->setProperty(
        kMarkProperty,
        boundMark ? QVariant::fromValue(static_cast<const void*>(boundMark)) : QVariant());
}
