// The dialog's message boxes: modal, OK only, no icon, plain text.
#include <QMessageBox>
#include <QPushButton>

#include "dialog_ex.h"

void CDialogEx::MessageBox(const std::u16string& text, const std::u16string* title)
{
    QMessageBox box(this);
    box.setWindowTitle(QString::fromStdU16String(title ? *title : AfxGetAppName()));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdU16String(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // Some styles put an icon on standard buttons.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    ModalOver over(this);
    box.exec();
}
