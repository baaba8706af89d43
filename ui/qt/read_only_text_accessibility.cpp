/*
 * Wraps Qt's accessibility interface of read-only edits so that clients get no editable-text
 * interface. A factory, installed once, accepts only a read-only QLineEdit or QPlainTextEdit whose
 * top-level window is a CDialogEx. It fetches Qt's own interface for the same edit by calling
 * queryAccessibleInterface again, with g_pAskingQtFor set so that the nested call falls through to
 * Qt. It then returns a ReadOnlyTextAccessible around that interface. The wrapper forwards every
 * call to Qt's interface or Qt's text interface, reports the edit as read-only and not editable,
 * and drops writes to the value.
 */
#include "read_only_text_accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "dialog_ex.h"

namespace {

// Set while the factory asks Qt for its own interface of an edit: then it makes none itself.
QObject* g_pAskingQtFor = nullptr;

// Qt's interface of the edit, in every part but the editable text, which it does not offer.
// Qt's own is made and kept in Qt's cache for the same edit, and deleted with this one.
class ReadOnlyTextAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    // m_text is taken once here; the factory builds a wrapper only when textInterface() is
    // non-null, so the text methods below never see a null m_text.
    explicit ReadOnlyTextAccessible(QAccessibleInterface* qt)
        : m_qt(qt), m_text(qt->textInterface())
    {
    }
    ~ReadOnlyTextAccessible() override
    {
        // An id of 0 means Qt's interface is not registered, and then nothing is deleted.
        if (const QAccessible::Id id = QAccessible::uniqueId(m_qt))
            QAccessible::deleteAccessibleInterface(id);
    }
    ReadOnlyTextAccessible(const ReadOnlyTextAccessible&) = delete;
    ReadOnlyTextAccessible& operator=(const ReadOnlyTextAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Text queries come to this object and go on to m_text. Every other interface type is
        // Qt's, except the editable one.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return nullptr;
        return m_qt->interface_cast(t);
    }

    bool isValid() const override { return m_qt->isValid(); }
    QObject* object() const override { return m_qt->object(); }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_qt->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_qt->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return m_qt->text(t); }
    // The name and description are the program's; the value is the text, which is not set here.
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) m_qt->setText(t, text);
    }
    QRect rect() const override { return m_qt->rect(); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override
    {
        QAccessible::State st = m_qt->state();
        // Forced whatever Qt's interface says, so clients treat the edit as read-only.
        st.readOnly = true;
        st.editable = false;
        return st;
    }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }

    void selection(int index, int* start, int* end) const override
    {
        m_text->selection(index, start, end);
    }
    int selectionCount() const override { return m_text->selectionCount(); }
    void addSelection(int start, int end) override { m_text->addSelection(start, end); }
    void removeSelection(int index) override { m_text->removeSelection(index); }
    void setSelection(int index, int start, int end) override
    {
        m_text->setSelection(index, start, end);
    }
    int cursorPosition() const override { return m_text->cursorPosition(); }
    void setCursorPosition(int position) override { m_text->setCursorPosition(position); }
    QString text(int start, int end) const override { return m_text->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override
    {
        return m_text->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override
    {
        return m_text->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override
    {
        return m_text->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return m_text->characterCount(); }
    QRect characterRect(int offset) const override { return m_text->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return m_text->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { m_text->scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override
    {
        return m_text->attributes(offset, start, end);
    }

private:
    QAccessibleInterface* m_qt;
    QAccessibleTextInterface* m_text;
};

// Each static_cast follows a match of the class name. The edit must be read-only and have a
// CDialogEx as its top-level window; every other object is left to Qt's default interface.
bool IsReadOnlyEditOfDialog(const QString& className, QObject* object)
{
    bool readOnly = false;
    if (className == u"QPlainTextEdit")
        readOnly = static_cast<QPlainTextEdit*>(object)->isReadOnly();
    else if (className == u"QLineEdit")
        readOnly = static_cast<QLineEdit*>(object)->isReadOnly();
    return readOnly && dynamic_cast<CDialogEx*>(static_cast<QWidget*>(object)->window());
}

QAccessibleInterface* ReadOnlyTextFactory(const QString& className, QObject* object)
{
    // The nested query below calls this factory again for the same object. Returning null then
    // lets Qt build its own interface.
    if (object == g_pAskingQtFor || !IsReadOnlyEditOfDialog(className, object)) return nullptr;
    g_pAskingQtFor = object;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    // Cleared right after, so that a later query for this object is wrapped again.
    g_pAskingQtFor = nullptr;
    // Without Qt's interface or its text part there is nothing to forward to, so no wrapper is
    // made.
    if (!qt || !qt->textInterface()) return nullptr;
    return new ReadOnlyTextAccessible(qt);
}

}  // namespace

void InstallReadOnlyTextAccessibility()
{
    // The static's initializer runs once, so repeated calls install the factory only on the first.
    static const bool installed = [] {
        QAccessible::installFactory(ReadOnlyTextFactory);
        return true;
    }();
    (void)installed;
}
