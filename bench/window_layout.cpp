/*
 * Renders a widget window as text, so that two windows can be compared line by line. The first
 * line holds the window's title, its flags in hex, its size measured from the origin, its size
 * limits, its font and its icon widths. Then comes one Describe line per direct child widget, in
 * stacking order, and a last line gives the tab order by accessible name. Describe adds fields for
 * the first type that matches among button, group box, label, plain text edit and line edit, then
 * the fields that every widget gets. PrintLayoutWhenShown shows the window, waits until it is
 * exposed and prints that text.
 */
#include "window_layout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>
#include <QWindow>
#include <cstdio>

namespace {

// Gives "x,y wxh": for example, a rectangle at 10,20 of 80 by 24 gives "10,20 80x24".
QString Rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString Quoted(const QString& text)
{
    QString out = text;
    // Backslashes are escaped before the other characters, so the backslash that each later escape
    // adds is not doubled: a newline becomes \n, not \\n.
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
    // U+2029, the Unicode paragraph separator, becomes \P.
    out.replace(u'\r', QStringLiteral("\\r")).replace(QChar(0x2029), QStringLiteral("\\P"));
    return u'"' + out + u'"';
}

// What a validator lets the user type: its verdicts on a few texts.
QString Takes(const QValidator* validator)
{
    if (!validator) return QStringLiteral("none");
    QStringList verdicts;
    // Each probe gets its own text and cursor position, because validate takes both by reference
    // and may change them; each verdict is the QValidator::State number (0 Invalid, 1
    // Intermediate, 2 Acceptable).
    for (const char* probe : {"150", "12a", "", "-1", " 1"}) {
        QString text = QString::fromLatin1(probe);
        int pos = 0;
        verdicts << QString::number(validator->validate(text, pos));
    }
    return verdicts.join(u',');
}

QString Describe(const QWidget& w)
{
    QStringList f;
    f << QString::fromLatin1(w.metaObject()->className()) << Rect(w.geometry());
    // Only the first branch that matches adds type fields; a QGroupBox is not a QAbstractButton,
    // so a group box reports only its title here.
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        f << Quoted(b->text());
        if (b->isCheckable())
            f << (b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        if (b->group())
            f << QStringLiteral("group of %1 exclusive=%2")
                     .arg(b->group()->buttons().size())
                     .arg(b->group()->exclusive());
        if (auto* p = qobject_cast<const QPushButton*>(b))
            f << QStringLiteral("default=%1 autoDefault=%2")
                     .arg(p->isDefault())
                     .arg(p->autoDefault());
    } else if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
        f << Quoted(g->title());
    } else if (auto* l = qobject_cast<const QLabel*>(&w)) {
        f << Quoted(l->text())
          << QStringLiteral("format=%1 align=%2 wrap=%3 buddy=%4")
                 .arg(l->textFormat())
                 .arg(int(l->alignment()))
                 .arg(l->wordWrap())
                 .arg(l->buddy() ? l->buddy()->accessibleName() : QString());
    } else if (auto* e = qobject_cast<const QPlainTextEdit*>(&w)) {
        f << Quoted(e->toPlainText())
          << QStringLiteral(
                 "readOnly=%1 frame=%2 wrap=%3/%4 bars=%5/%6 margin=%7 tabFocus=%8 "
                 "undo=%9")
                 .arg(e->isReadOnly())
                 .arg(e->frameShape())
                 .arg(e->lineWrapMode())
                 .arg(e->wordWrapMode())
                 .arg(e->horizontalScrollBarPolicy())
                 .arg(e->verticalScrollBarPolicy())
                 .arg(e->document()->documentMargin())
                 .arg(e->tabChangesFocus())
                 .arg(e->isUndoRedoEnabled())
          << QStringLiteral("interaction=%1 viewportFill=%2")
                 .arg(int(e->textInteractionFlags()))
                 .arg(e->viewport()->autoFillBackground());
    } else if (auto* e = qobject_cast<const QLineEdit*>(&w)) {
        f << Quoted(e->text())
          << QStringLiteral("readOnly=%1 frame=%2 align=%3 validator=%4")
                 .arg(e->isReadOnly())
                 .arg(e->hasFrame())
                 .arg(int(e->alignment()))
                 .arg(Takes(e->validator()));
    }
    // The visible field is measured against the top-level window, not the screen, so it can be 1
    // before the window is shown; the mouse field is 1 unless the widget lets mouse events pass
    // through.
    f << QStringLiteral("visible=%1 enabled=%2 focus=%3 mouse=%4 base=%5 fill=%6")
             .arg(w.isVisibleTo(w.window()))
             .arg(w.isEnabled())
             .arg(int(w.focusPolicy()))
             .arg(!w.testAttribute(Qt::WA_TransparentForMouseEvents))
             .arg(w.palette().base().color().name(QColor::HexArgb))
             .arg(w.autoFillBackground());
    f << QStringLiteral("name=") + Quoted(w.accessibleName());
    // Compares against the window's focus widget, which marks the control that gets keys while the
    // window is active.
    if (w.window()->focusWidget() == &w) f << QStringLiteral("has focus");
    return f.join(u" | ");
}

}  // namespace

QString LayoutOf(const QWidget& window)
{
    QStringList lines;
    QStringList iconSizes;
    for (const QSize& s : window.windowIcon().availableSizes())
        iconSizes << QString::number(s.width());
    // The size is given as a rectangle at 0,0, so where the window sits on screen does not change
    // the text; only the icon widths are listed.
    lines << QStringLiteral("window | %1 | flags=%2 | %3 | min %4x%5 max %6x%7 | font %8 | icon %9")
                 .arg(Quoted(window.windowTitle()))
                 .arg(QString::number(int(window.windowFlags()), 16))
                 .arg(Rect(QRect(QPoint(), window.size())))
                 .arg(window.minimumWidth())
                 .arg(window.minimumHeight())
                 .arg(window.maximumWidth())
                 .arg(window.maximumHeight())
                 .arg(window.font().toString())
                 .arg(iconSizes.join(u','));
    // Direct children in stacking order, bottom first; popups (a window menu) are windows of
    // their own and left out.
    for (QObject* child : window.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow()) lines << Describe(*w);
    }
    // The focus chain from the first control, as Tab walks it.
    QStringList chain;
    // The walk stops when it returns to the window or reaches null; only direct, visible children
    // that take Tab focus are named, and unnamed ones show as empty entries between the commas.
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (w->parentWidget() == &window && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(&window))
            chain << w->accessibleName();
    lines << QStringLiteral("tab order | ") + chain.join(u", ");
    // Every line ends with a newline, the last one included.
    return lines.join(u'\n') + u'\n';
}

void PrintLayoutWhenShown(QWidget& window)
{
    window.show();
    QElapsedTimer clock;
    clock.start();
    // Polls for up to 10 seconds, handling events for at most 50 ms per pass; after that limit the
    // text is printed even if the window never became exposed.
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Ten more passes handle events that were queued while the window became exposed, before the
    // layout is read.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    std::printf("%s", LayoutOf(window).toUtf8().constData());
}
