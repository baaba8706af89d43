// For reference beside the bare dialog: the same with one label, the floor for any dialog that
// shows text (the first text loads the font configuration and a font). Built with the same flags.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dlg;
    new QLabel(QStringLiteral("Vizora"), &dlg);
    return dlg.exec();
}
