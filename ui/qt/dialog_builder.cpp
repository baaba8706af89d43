#include "dialog_builder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>

#include "control_ids.h"
#include "dialog_ex.h"

namespace {

bool Has(std::uint32_t style, std::uint32_t bits)
{
    return (style & bits) == bits;
}

bool IsMultilineButton(const ControlTemplate& t)
{
    return t.kind == ControlKind::PushButton && Has(t.style, BS_MULTILINE);
}

// Read-only edits are drawn on the surface behind them, as the labels are, not on a white field.
void UseDialogBackground(QWidget& w)
{
    QPalette palette = w.palette();
    palette.setBrush(QPalette::Base, Qt::transparent);
    w.setPalette(palette);
    w.setAutoFillBackground(false);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&w))
        area->viewport()->setAutoFillBackground(false);
}

// A check box or radio button keeps its mark when a click sends no command: one that reaches
// it disabled or hidden (under way when the engine disabled it, it comes too late to change
// anything), or one behind a box.
template <class Button>
class DialogCheckable : public Button {
public:
    using Button::Button;

protected:
    void nextCheckState() override
    {
        if (CDialogEx::ClickCounts(this)) Button::nextCheckState();
    }
};

// A group box as a dialog template expects it: its frame line runs through the middle of its
// caption, and the controls in the box keep the distance from that line that the template gives
// them. (A style such as Fusion draws the caption above the box and the frame a caption's height
// further down, where the box's first row would hug it.)
class DialogGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_styleOffset = -1;
        QGroupBox::changeEvent(e);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int half = fontMetrics().height() / 2;
        // The caption half its height in from the left edge, on a gap in the line.
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        const QRect caption = style()->itemTextRect(
            fontMetrics(), QRect(half, 0, width() - 2 * half, fontMetrics().height()), flags,
            isEnabled(), title());
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        if (m_styleOffset < 0) m_styleOffset = StyleOffset(frame);
        frame.rect = rect().adjusted(0, half - m_styleOffset, 0, 0);
        painter.save();
        if (!title().isEmpty())
            painter.setClipRegion(QRegion(rect()) - caption.adjusted(-2, 0, 2, 0));
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
        painter.restore();
        style()->drawItemText(&painter, caption, flags, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }

private:
    // How far below the top of the rectangle it is given the style draws the frame's top line;
    // found by drawing a frame once into an image.
    int StyleOffset(QStyleOptionFrame frame) const
    {
        frame.rect = QRect(0, 0, 32, 4 * fontMetrics().height());
        QImage image(frame.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
        painter.end();
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(frame.rect.center().x(), y)) != 0) return y;
        return 0;
    }

    int m_styleOffset = -1;
};

// ES_NUMBER: an edit that takes digits only. Not a QRegularExpressionValidator: the edit checks
// its first text at start, which would compile and JIT a regular expression for it.
class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (c < u'0' || c > u'9') return Invalid;
        return Acceptable;
    }
};

QWidget* MakeEdit(QDialog& dlg, const ControlTemplate& t)
{
    const bool readOnly = Has(t.style, ES_READONLY);
    if (Has(t.style, ES_MULTILINE)) {
        auto* edit = new QPlainTextEdit(&dlg);
        edit->setReadOnly(readOnly);
        if (!Has(t.style, WS_BORDER)) edit->setFrameShape(QFrame::NoFrame);
        // A multi-line edit with ES_AUTOHSCROLL breaks lines only where the text does.
        if (Has(t.style, ES_AUTOHSCROLL)) {
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setWordWrapMode(QTextOption::NoWrap);
        }
        edit->setHorizontalScrollBarPolicy(Has(t.style, WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Has(t.style, WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(1);
        edit->setTabChangesFocus(true);
        edit->setUndoRedoEnabled(false);
        if (readOnly) {
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            UseDialogBackground(*edit);
        }
        // A new edit is empty: an empty template text would only rebuild its empty document.
        if (*t.text) edit->setPlainText(QString::fromStdU16String(t.text));
        return edit;
    }
    auto* edit = new QLineEdit(&dlg);
    edit->setReadOnly(readOnly);
    edit->setFrame(Has(t.style, WS_BORDER));
    edit->setAlignment(Qt::AlignLeft |
                       Qt::AlignTop);  // the line sits at the top, level with its label
    if (Has(t.style, ES_NUMBER)) edit->setValidator(new DigitsValidator(edit));
    if (readOnly) UseDialogBackground(*edit);
    if (*t.text) edit->setText(QString::fromStdU16String(t.text));
    return edit;
}

QWidget* MakeControl(QDialog& dlg, const ControlTemplate& t)
{
    const QString text = QString::fromStdU16String(t.text);
    QWidget* w = nullptr;
    switch (t.kind) {
        case ControlKind::PushButton: {
            auto* button = new QPushButton(text, &dlg);
            button->setAutoDefault(true);
            button->setDefault((t.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            w = button;
            break;
        }
        case ControlKind::GroupBox:
            w = new DialogGroupBox(text, &dlg);
            break;
        case ControlKind::RadioButton:
            w = new DialogCheckable<QRadioButton>(text, &dlg);
            break;
        case ControlKind::CheckBox:
            w = new DialogCheckable<QCheckBox>(text, &dlg);
            break;
        case ControlKind::Edit:
            w = MakeEdit(dlg, t);
            break;
        case ControlKind::Static: {
            auto* label = new QLabel(&dlg);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);  // SS_LEFT breaks between words
            label->setText(text);
            w = label;
            break;
        }
    }
    if (t.id != IDC_STATIC) w->setObjectName(QString::number(t.id));
    // Group boxes and labels take no clicks and no focus; the controls in and beside them do.
    if (t.kind == ControlKind::GroupBox || t.kind == ControlKind::Static) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setFocusPolicy(Qt::NoFocus);
    } else {
        w->setFocusPolicy(Has(t.style, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    w->setEnabled(!Has(t.style, WS_DISABLED));
    // Polished now, so that the widths measured below are those of the styled control; shown or
    // hidden once it has its place (BuildDialog).
    w->ensurePolished();
    return w;
}

// Pixels that the control's text needs across, or 0 where nothing is to fit.
int NeededWidth(const DialogControl& c, int lineHeight)
{
    const ControlTemplate& t = *c.tpl;
    const QString text = QString::fromStdU16String(t.text);
    if (text.isEmpty()) return 0;
    const QFontMetrics fm(c.widget->font());
    const QStyle* style = c.widget->style();
    switch (t.kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return c.widget->sizeHint().width();
        case ControlKind::PushButton:
            if (IsMultilineButton(t)) return 0;
            return fm.horizontalAdvance(text) +
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                   style->pixelMetric(QStyle::PM_ButtonMargin);
        case ControlKind::Static:
            return lineHeight < 2 * fm.height() ? fm.horizontalAdvance(text) : 0;
        case ControlKind::GroupBox:
        case ControlKind::Edit:
            return 0;
    }
    return 0;
}

// The edit's label: the nearest text on its left in its first line, else the group box that
// frames it.
QString LabelOfEdit(const std::vector<DialogControl>& controls, const ControlTemplate& edit,
                    QWidget** labelWidget)
{
    const DialogControl* best = nullptr;
    for (const DialogControl& c : controls) {
        const ControlTemplate& t = *c.tpl;
        if (t.kind != ControlKind::Static && t.kind != ControlKind::RadioButton) continue;
        const bool onTheLeft = t.x + t.cx <= edit.x + 2;
        const bool sameLine = t.y >= edit.y - 2 && t.y < edit.y + std::min(edit.cy, 10);
        if (onTheLeft && sameLine && (!best || t.x + t.cx > best->tpl->x + best->tpl->cx))
            best = &c;
    }
    if (best) {
        *labelWidget = best->widget;
        return QString::fromStdU16String(best->tpl->text);
    }
    const ControlTemplate* frame = nullptr;
    for (const DialogControl& c : controls) {
        const ControlTemplate& t = *c.tpl;
        const bool frames = t.kind == ControlKind::GroupBox && t.x <= edit.x && t.y <= edit.y &&
                            t.x + t.cx >= edit.x + edit.cx && t.y + t.cy >= edit.y + edit.cy;
        if (frames && (!frame || t.cx * t.cy < frame->cx * frame->cy)) frame = &t;
    }
    *labelWidget = nullptr;
    return frame ? QString::fromStdU16String(frame->text) : QString();
}

void NameForScreenReaders(const std::vector<DialogControl>& controls)
{
    for (const DialogControl& c : controls) {
        if (c.tpl->kind != ControlKind::Edit) {
            c.widget->setAccessibleName(AccessibleNameOf(QString::fromStdU16String(c.tpl->text)));
            continue;
        }
        QWidget* labelWidget = nullptr;
        c.widget->setAccessibleName(AccessibleNameOf(LabelOfEdit(controls, *c.tpl, &labelWidget)));
        if (auto* label = qobject_cast<QLabel*>(labelWidget)) label->setBuddy(c.widget);
    }
}

std::vector<QButtonGroup*> GroupRadios(QDialog& dlg, const std::vector<DialogControl>& controls)
{
    std::vector<QButtonGroup*> groups;
    QButtonGroup* current = nullptr;
    for (const DialogControl& c : controls) {
        if (Has(c.tpl->style, WS_GROUP)) current = nullptr;
        auto* radio = qobject_cast<QRadioButton*>(c.widget);
        if (!radio) continue;
        if (!current) {
            current = new QButtonGroup(&dlg);
            current->setExclusive(true);
            groups.push_back(current);
        }
        current->addButton(radio, c.tpl->id);
    }
    return groups;
}

// The units of this font. The horizontal unit grows where a text of the template would not fit
// its control in this font and style, so that no caption is clipped; every control keeps its
// place relative to the others.
DialogUnits UnitsFor(const std::vector<DialogControl>& controls, const QFont& font)
{
    DialogUnits units = DialogUnits::FromFont(font);
    for (const DialogControl& c : controls) {
        const int need = NeededWidth(c, units.MapY(c.tpl->cy));
        if (need > 0 && c.tpl->cx > 0) units.baseX = std::max(units.baseX, need * 4.0 / c.tpl->cx);
    }
    return units;
}

QSize ClientSize(const DialogUnits& units, const DialogTemplate& tpl)
{
    return QSize(units.MapX(tpl.cx), units.MapY(tpl.cy));
}

// The screen's available area (without panels and docks) less the frame that the window manager
// puts around the window. The frame is not known before the window is shown: this allows a
// title bar of two lines of the desktop's font and borders of 4 pixels. A window without an owner
// opens on its own screen, or, where that screen is one of several of one desktop, on the one
// under the mouse, as Qt places it; the screen under the mouse may belong to another X screen.
QSize RoomOnScreen(const QDialog& dlg)
{
    const QWidget* owner = dlg.parentWidget();
    QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen && dlg.screen()->virtualSiblings().size() > 1)
        screen = dlg.screen()->virtualSiblingAt(QCursor::pos());
    if (!screen) screen = dlg.screen();
    const int titleBar = 2 * QFontMetrics(QApplication::font()).height();
    return screen->availableGeometry().size() - QSize(2 * 4, titleBar + 2 * 4);
}

bool FitsIn(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// Half a point smaller (a pixel, for a font sized in pixels), down to 7 points (9 pixels), the
// smallest in which the questions still read well.
bool SmallerFont(QFont& font)
{
    constexpr double kSmallestPoints = 7;
    constexpr int kSmallestPixels = 9;
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - 0.5 < kSmallestPoints) return false;
        font.setPointSizeF(font.pointSizeF() - 0.5);
        return true;
    }
    if (font.pixelSize() - 1 < kSmallestPixels) return false;
    font.setPixelSize(font.pixelSize() - 1);
    return true;
}

}  // namespace

Qt::WindowFlags DialogWindowFlags(const DialogTemplate& tpl)
{
    // WS_EX_APPWINDOW: a window of its own on the taskbar; otherwise a dialog of its owner.
    Qt::WindowFlags flags = Has(tpl.exStyle, WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if (Has(tpl.style, WS_CAPTION)) flags |= Qt::WindowTitleHint;
    if (Has(tpl.style, WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Has(tpl.style, WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
    if (Has(tpl.style, WS_MAXIMIZEBOX)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QString AccessibleNameOf(const QString& caption)
{
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&&" stands for "&"
        name += caption[i] == u'\n' ? QChar(u' ') : caption[i];
    }
    name = name.trimmed();
    while (name.endsWith(u':')) name.chop(1);
    return name;
}

QString WrapWords(const QString& text, const QFont& font, int width)
{
    const QFontMetrics fm(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(u'\n');
}

void SetControlText(const DialogControl& control, const QString& text)
{
    QWidget* w = control.widget;
    switch (control.tpl->kind) {
        case ControlKind::PushButton: {
            auto* button = static_cast<QPushButton*>(w);
            if (IsMultilineButton(*control.tpl)) {
                const QStyle* style = button->style();
                const int room = button->width() -
                                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                                 style->pixelMetric(QStyle::PM_ButtonMargin);
                button->setText(WrapWords(text, button->font(), room));
            } else {
                button->setText(text);
            }
            button->setAccessibleName(AccessibleNameOf(text));
            break;
        }
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            static_cast<QAbstractButton*>(w)->setText(text);
            w->setAccessibleName(AccessibleNameOf(text));
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(w)->setTitle(text);
            break;
        case ControlKind::Static:
            static_cast<QLabel*>(w)->setText(text);
            break;
        case ControlKind::Edit:
            if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
                edit->setPlainText(text);
            else
                static_cast<QLineEdit*>(w)->setText(text);
            break;
    }
}

BuiltDialog BuildDialog(QDialog& dlg, const DialogTemplate& tpl)
{
    BuiltDialog built;
    dlg.setWindowFlags(DialogWindowFlags(tpl));
    dlg.setWindowTitle(QString::fromStdU16String(tpl.caption));
    dlg.setSizeGripEnabled(false);

    // Created in template order, so that the focus chain is the template's tab order.
    for (const ControlTemplate& t : tpl.controls)
        built.controls.push_back({&t, MakeControl(dlg, t)});

    // A window too large for the screen is built in a smaller font, step by step, until it fits
    // or the font is as small as text stays readable; a smaller one would be of no use. The
    // window then keeps the smallest, and Qt places it with its title bar on the screen.
    built.units = UnitsFor(built.controls, dlg.font());
    const QSize room = RoomOnScreen(dlg);
    QFont font = dlg.font();
    while (!FitsIn(ClientSize(built.units, tpl), room) && SmallerFont(font)) {
        dlg.setFont(font);
        built.units = UnitsFor(built.controls, font);
    }

    // Placed before it is shown: a control shown without a size of its own is first sized to its
    // text, a measuring of every caption that the place given next makes useless.
    for (const DialogControl& c : built.controls) {
        c.widget->setGeometry(built.units.MapDialogRect(c.tpl->x, c.tpl->y, c.tpl->cx, c.tpl->cy));
        c.widget->setVisible(Has(c.tpl->style, WS_VISIBLE));
    }
    for (const DialogControl& c : built.controls) {
        if (IsMultilineButton(*c.tpl)) SetControlText(c, QString::fromStdU16String(c.tpl->text));
        // Group boxes lie beneath the controls that they frame.
        if (c.tpl->kind == ControlKind::GroupBox) c.widget->lower();
    }

    built.radioGroups = GroupRadios(dlg, built.controls);
    NameForScreenReaders(built.controls);

    const QSize client = ClientSize(built.units, tpl);
    if (Has(tpl.style, WS_THICKFRAME))
        dlg.resize(client);
    else
        dlg.setFixedSize(client);
    return built;
}
