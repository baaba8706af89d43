#pragma once

#include <QString>
#include <Qt>
#include <vector>

#include "dialog_template.h"
#include "dialog_units.h"

class QButtonGroup;
class QDialog;
class QWidget;

// A control made from its template row.
struct DialogControl {
    const ControlTemplate* tpl;
    QWidget* widget;
};

struct BuiltDialog {
    DialogUnits units;
    std::vector<DialogControl> controls;     // in template order, which is the focus chain
    std::vector<QButtonGroup*> radioGroups;  // one per run of radio buttons that WS_GROUP starts
};

// Makes the dialog's caption, frame, size and controls from the template, in the dialog's font.
BuiltDialog BuildDialog(QDialog& dlg, const DialogTemplate& tpl);

Qt::WindowFlags DialogWindowFlags(const DialogTemplate& tpl);

// Writes a control's text as that kind of control shows it: a BS_MULTILINE button breaks its
// caption between words to fit its width, a button's accessible name follows its caption.
void SetControlText(const DialogControl& control, const QString& text);

// What a screen reader says for a caption: "&Antwoord A:" gives "Antwoord A".
QString AccessibleNameOf(const QString& caption);

// Breaks text between words into lines no wider than width.
QString WrapWords(const QString& text, const QFont& font, int width);
