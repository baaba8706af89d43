// The exam window written by hand, as a Qt developer would write it without Vizora's layer: one
// QDialog, its 24 controls with their texts and pixel rectangles, the window icon from the same
// resource, the texts of the waiting state. No dialog template, no engine. make bench measures
// Vizora's start-up and peak memory against this program; the rectangles are what Vizora's
// layer computes in the bench's X server and font (bench/README.md says how they were taken),
// and make bench checks that both windows still come out the same (window_layout.cpp).
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextDocument>

#ifdef HAND_WINDOW_PRINT_LAYOUT
#include "window_layout.h"
#endif

namespace {

// Read-only texts lie on the window's surface, as the labels do.
void NoWhiteField(QWidget* w)
{
    QPalette palette = w->palette();
    palette.setBrush(QPalette::Base, Qt::transparent);
    w->setPalette(palette);
}

QGroupBox* GroupBox(QDialog* dlg, const QString& title, const QRect& r)
{
    auto* box = new QGroupBox(title, dlg);
    box->setGeometry(r);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(title.chopped(1));
    return box;
}

QPlainTextEdit* TextBox(QDialog* dlg, const QString& name, const QRect& r)
{
    auto* edit = new QPlainTextEdit(dlg);
    edit->setGeometry(r);
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setWordWrapMode(QTextOption::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->document()->setDocumentMargin(1);
    edit->setTabChangesFocus(true);
    edit->setUndoRedoEnabled(false);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFocusPolicy(Qt::ClickFocus);
    NoWhiteField(edit);
    edit->viewport()->setAutoFillBackground(false);
    edit->setAccessibleName(name);
    return edit;
}

QLineEdit* Field(QDialog* dlg, const QString& text, const QString& name, const QRect& r)
{
    auto* edit = new QLineEdit(text, dlg);
    edit->setGeometry(r);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit->setFocusPolicy(Qt::ClickFocus);
    NoWhiteField(edit);
    edit->setAccessibleName(name);
    return edit;
}

QLabel* Label(QDialog* dlg, const QString& text, const QRect& r, QWidget* buddy)
{
    auto* label = new QLabel(dlg);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setText(text);
    label->setGeometry(r);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAccessibleName(text.chopped(1));
    label->setBuddy(buddy);
    return label;
}

// A check box or radio button in its place, with its mark.
QAbstractButton* Tickable(QAbstractButton* button, const QRect& r, bool checked)
{
    button->setGeometry(r);
    button->setChecked(checked);
    button->setFocusPolicy(Qt::StrongFocus);
    const QString text = button->text();
    button->setAccessibleName(text.endsWith(u':') ? text.chopped(1) : text);
    return button;
}

QPushButton* Button(QDialog* dlg, const QString& text, const QString& name, const QRect& r)
{
    auto* button = new QPushButton(text, dlg);
    button->setGeometry(r);
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAccessibleName(name);
    return button;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dlg;
    dlg.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinimizeButtonHint);
    dlg.setWindowTitle(QStringLiteral("OefenExamen SportVizora (Versie 1.1)"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 96, 128, 256})
        icon.addFile(QStringLiteral(":/icons/be.vizora.Vizora-%1.png").arg(size),
                     QSize(size, size));
    dlg.setWindowIcon(icon);

    // The group boxes first, so that they lie beneath the controls that they frame.
    GroupBox(&dlg, QStringLiteral("Extra Instellingen:"), QRect(514, 422, 313, 107));
    GroupBox(&dlg, QStringLiteral("Extra Informatie:"), QRect(243, 422, 255, 107));
    GroupBox(&dlg, QStringLiteral("Mogelijke Antwoorden:"), QRect(13, 121, 923, 294));
    GroupBox(&dlg, QStringLiteral("Vraagstelling:"), QRect(13, 12, 923, 98));

    QPushButton* start = Button(&dlg, QStringLiteral("Start Proefexamen"),
                                QStringLiteral("Start Proefexamen"), QRect(13, 429, 215, 100));
    start->setDefault(true);
    Button(&dlg, QStringLiteral("Afsluiten"), QStringLiteral("Afsluiten"), QRect(841, 483, 95, 46));

    // The answers' radio buttons are hidden until an exam starts.
    auto* answers = new QButtonGroup(&dlg);
    const QRect radioRects[] = {{44, 145, 108, 18}, {44, 235, 106, 17}, {44, 324, 108, 17}};
    const char16_t letters[] = u"ABC";
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QStringLiteral("Antwoord %1:").arg(QChar(letters[i])), &dlg);
        Tickable(radio, radioRects[i], i == 0);
        radio->hide();
        answers->addButton(radio, 1000 + i);
    }

    QPlainTextEdit* question =
        TextBox(&dlg, QStringLiteral("Vraagstelling"), QRect(120, 37, 803, 59));
    question->setPlainText(QStringLiteral(
        "Klik op \"Start Proefexamen\" om een examen te starten.\n"
        "Het officiële examen bestaat uit 15 vragen welke opgelost moeten zijn binnen 20 "
        "minuten.\n"
        "Er is ook de keuze om alle 150 vragen op te lossen zonder tijdsbestek.\n"
        "Hierna word de score weergegeven. Alvast veel Succes!"));
    TextBox(&dlg, QStringLiteral("Antwoord A"), QRect(160, 145, 761, 69));
    TextBox(&dlg, QStringLiteral("Antwoord B"), QRect(160, 235, 761, 68));
    TextBox(&dlg, QStringLiteral("Antwoord C"), QRect(160, 324, 761, 68));

    QLineEdit* time =
        Field(&dlg, QStringLiteral("20:00"), QStringLiteral("Tijd"), QRect(403, 443, 84, 24));
    QLineEdit* score =
        Field(&dlg, QStringLiteral("0 / 0"), QStringLiteral("Score"), QRect(403, 473, 84, 24));
    QLineEdit* number =
        Field(&dlg, QStringLiteral("0"), QStringLiteral("Vraag Nummer"), QRect(403, 502, 84, 25));
    number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), number));
    Label(&dlg, QStringLiteral("Tijd:"), QRect(369, 443, 29, 14), time);
    Label(&dlg, QStringLiteral("Score:"), QRect(358, 473, 41, 14), score);
    Label(&dlg, QStringLiteral("Vraag Nummer:"), QRect(302, 502, 96, 14), number);

    Tickable(new QCheckBox(QStringLiteral("15 Willekeurige Vragen in 20 minuten"), &dlg),
             QRect(535, 443, 253, 17), true);
    Tickable(new QCheckBox(QStringLiteral("Alle 150 vragen zonder tijdsbestek"), &dlg),
             QRect(535, 462, 241, 18), false);
    Tickable(new QCheckBox(QStringLiteral("Goed/Fout-Melding na elk Antwoord"), &dlg),
             QRect(535, 481, 249, 18), false);
    Button(&dlg, QStringLiteral("Reset\nProgramma"), QStringLiteral("Reset Programma"),
           QRect(841, 429, 95, 45));
    Tickable(new QCheckBox(QStringLiteral("Oplossing geven na elk Foutief  Antwoord"), &dlg),
             QRect(535, 501, 283, 17), true);

    // The two widgets that a screen reader alone is told of: the notification and what labels
    // answer B when a question lands on it. Hidden, at no size, never focused or clicked.
    for (int i = 0; i < 2; ++i) {
        auto* unseen = new QWidget(&dlg);
        unseen->setAttribute(Qt::WA_TransparentForMouseEvents);
        unseen->setFocusPolicy(Qt::NoFocus);
        unseen->setGeometry(0, 0, 0, 0);
        unseen->hide();
    }

    dlg.resize(949, 543);
    start->setFocus();
#ifdef HAND_WINDOW_PRINT_LAYOUT
    PrintLayoutWhenShown(dlg);
    return 0;
#else
    return dlg.exec();
#endif
}
