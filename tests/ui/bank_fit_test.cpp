// Every text that the question and answer boxes show fits them in the window's font: the boxes
// never wrap and have no scroll bars, so a line too long or one line too many would be cut off.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "control_ids.h"
#include "exam_flow.h"
#include "question_bank.h"
#include "window_test_support.h"

class BankFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        InitWindowTests();
        RestoreLoadedProgram();
        m_dlg = OpenExamWindow();
    }
    void cleanupTestCase() { m_dlg.reset(); }

    void textsFit_data();
    void textsFit();

private:
    std::unique_ptr<CVizoraDlg> m_dlg;
};

void BankFitTest::textsFit_data()
{
    QTest::addColumn<int>("number");  // 0: the instructions while waiting
    QTest::addRow("instructions") << 0;
    for (int n = 1; n <= kQuestionCount; ++n) QTest::addRow("question %d", n) << n;
}

void BankFitTest::textsFit()
{
    QFETCH(int, number);
    CVizoraDlg& dlg = *m_dlg;
    if (number == 0) {
        dlg.m_strQuestion = kInstructionsText;
        dlg.m_strAnswerA = dlg.m_strAnswerB = dlg.m_strAnswerC = u"";
    } else {
        const QuestionRecord& row = g_questionBank[number - 1];
        dlg.m_strQuestion = row.szQuestion;
        dlg.m_strAnswerA = row.szAnswerA;
        dlg.m_strAnswerB = row.szAnswerB;
        dlg.m_strAnswerC = row.szAnswerC;
    }
    dlg.UpdateData(false);
    for (int id : {IDC_EDIT_QUESTION, IDC_EDIT_ANSWER_A, IDC_EDIT_ANSWER_B, IDC_EDIT_ANSWER_C}) {
        auto* edit = qobject_cast<QPlainTextEdit*>(Control(dlg, id));
        const QRect room = edit->viewport()->rect();
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor end(block);
            end.movePosition(QTextCursor::EndOfBlock);
            const QRect caret = edit->cursorRect(end);
            const QString where = QStringLiteral("box %1, line \"%2\"").arg(id).arg(block.text());
            QVERIFY2(caret.left() <= room.right(),
                     qPrintable(where + QStringLiteral(" is too wide")));
            QVERIFY2(caret.bottom() <= room.bottom(),
                     qPrintable(where + QStringLiteral(" is below the box")));
        }
    }
}

QTEST_MAIN(BankFitTest)
#include "bank_fit_test.moc"
