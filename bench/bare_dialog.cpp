// The floor for any Qt dialog: an application with one empty dialog, run modally. make bench
// measures Vizora's start-up and peak memory against this program, built with the same flags.
#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dlg;
    return dlg.exec();
}
