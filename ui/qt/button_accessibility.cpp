#include "button_accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>

namespace {

const char* const kLabelProperty = "accessibleLabel";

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

QAccessibleInterface* CheckableButtonFactory(const QString& className, QObject* object)
{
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
        QAccessible::installFactory(CheckableButtonFactory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleLabel(QAbstractButton* button, QWidget* label)
{
    button->setProperty(kLabelProperty, QVariant::fromValue(QPointer<QWidget>(label)));
}
