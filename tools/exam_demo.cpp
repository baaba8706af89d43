// Opens the exam window in the middle of a 15-question exam (two answers given, one of them right,
// a third one ticked, some time gone), for a screenshot of the program at work. Not a test.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include "control_ids.h"
#include "exam_flow.h"
#include "vizora_dlg.h"
#include "win_app.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AfxInitApplication();
    CVizoraDlg dlg;
    dlg.Create();
    dlg.show();
    auto click = [&](int id) { static_cast<QAbstractButton*>(dlg.GetDlgItem(id))->click(); };
    click(IDC_CHECK_SHOW_SOLUTION);  // no boxes on the way
    click(IDOK);
    for (bool right : {true, false}) {
        for (int i = 0; i < 47; ++i) dlg.OnTimer(kExamTimerId);
        const int correct = IDC_RADIO_A + (g_chCorrect - 'A');
        click(right ? correct : IDC_RADIO_A + (correct - IDC_RADIO_A + 1) % 3);
        click(IDOK);
    }
    for (int i = 0; i < 23; ++i) dlg.OnTimer(kExamTimerId);
    click(IDC_RADIO_B);
    // "about" or "box": the About box, or the solution box, over the window.
    const QString over = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (over == u"about") QTimer::singleShot(0, &dlg, [&] { dlg.OnSysCommand(IDM_ABOUTBOX, 0); });
    if (over == u"box") {
        click(IDC_BUTTON_RESET);
        click(IDOK);
        click(IDC_RADIO_A + (g_chCorrect - 'A' + 1) % 3);
        QTimer::singleShot(0, &dlg, [&] { click(IDOK); });
    }
    return app.exec();
}
