// The dialog layer on a small template of the test's own: where Enter goes, what becomes of the
// focus of a control that is disabled, and the items of the window menu.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTest>

#include "dialog_ex.h"
#include "window_test_support.h"

namespace {

constexpr int IDC_OTHER = 20;
constexpr int IDC_CHECK = 30;

// clang-format off
constexpr ControlTemplate kControls[] = {
    {ControlKind::PushButton, IDOK, u"OK", 10, 10, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, IDC_OTHER, u"Ander", 70, 10, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, IDC_CHECK, u"Vinkje", 10, 30, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"Tekst", 80, 30, 40, 8, SS_LEFT | WS_VISIBLE},
};

constexpr std::uint32_t kPopup = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SHELLFONT;
constexpr DialogTemplate kWithMinimize = {900, 1033, u"Proef", 0, 0, 130, 50, u"MS Shell Dlg", 8, 400, false, 1,
                                          kPopup | WS_SYSMENU | WS_MINIMIZEBOX, 0, kControls};
constexpr DialogTemplate kWithoutMinimize = {901, 1033, u"Proef", 0, 0, 130, 50, u"MS Shell Dlg", 8, 400, false, 1,
                                             kPopup | WS_SYSMENU, 0, kControls};
constexpr DialogTemplate kWithoutMenu = {902, 1033, u"Proef", 0, 0, 130, 50, u"MS Shell Dlg", 8, 400, false, 1,
                                         kPopup, 0, kControls};
// clang-format on

// Records the commands that reach it instead of acting on them.
class RecordingDlg : public CDialogEx {
public:
    using CDialogEx::CDialogEx;
    using CDialogEx::EnableWindow;
    using CDialogEx::ShowWindow;

    void OnCommand(int id) override { commands.push_back(id); }

    QList<int> commands;
};

enum class Default { Enabled, Disabled };

}  // namespace

class DialogLayerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InitWindowTests(); }
    void init()
    {
        m_dlg = std::make_unique<RecordingDlg>(kWithMinimize);
        m_dlg->Create();
        m_dlg->show();
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    }
    void cleanup() { m_dlg.reset(); }

    void firstTabStopTakesTheFocus();
    void enterOnADisabledFocusedButton_data();
    void enterOnADisabledFocusedButton();
    void enterOnACheckBox_data();
    void enterOnACheckBox();
    void windowMenuItems_data();
    void windowMenuItems();

private:
    std::unique_ptr<RecordingDlg> m_dlg;
};

void DialogLayerTest::firstTabStopTakesTheFocus()
{
    QCOMPARE(QApplication::focusWidget(), m_dlg->GetDlgItem(IDOK));
}

// A push button disabled (or hidden) under the focus keeps it, held by the dialog: Enter still
// clicks that button, and the focus goes back to it when it comes back.
void DialogLayerTest::enterOnADisabledFocusedButton_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addRow("disabled") << false;
    QTest::addRow("hidden") << true;
}

void DialogLayerTest::enterOnADisabledFocusedButton()
{
    QFETCH(bool, hide);
    RecordingDlg& dlg = *m_dlg;
    QWidget* other = dlg.GetDlgItem(IDC_OTHER);
    other->setFocus(Qt::TabFocusReason);
    if (hide)
        dlg.ShowWindow(IDC_OTHER, false);
    else
        dlg.EnableWindow(IDC_OTHER, false);
    QCOMPARE(QApplication::focusWidget(), &dlg);
    PressKey(dlg, Qt::Key_Return);
    QCOMPARE(dlg.commands, QList<int>{IDC_OTHER});
    if (hide)
        dlg.ShowWindow(IDC_OTHER, true);
    else
        dlg.EnableWindow(IDC_OTHER, true);
    QCOMPARE(QApplication::focusWidget(), other);
}

// With the focus on no push button, Enter is the default button's click, enabled or not; the
// check box under the focus keeps its mark.
void DialogLayerTest::enterOnACheckBox_data()
{
    QTest::addColumn<Default>("defaultButton");
    QTest::addRow("default enabled") << Default::Enabled;
    QTest::addRow("default disabled") << Default::Disabled;
}

void DialogLayerTest::enterOnACheckBox()
{
    QFETCH(Default, defaultButton);
    RecordingDlg& dlg = *m_dlg;
    auto* check = qobject_cast<QCheckBox*>(dlg.GetDlgItem(IDC_CHECK));
    check->setFocus(Qt::TabFocusReason);
    if (defaultButton == Default::Disabled) dlg.EnableWindow(IDOK, false);
    PressKey(dlg, Qt::Key_Return);
    QCOMPARE(dlg.commands, QList<int>{IDOK});
    QVERIFY(!check->isChecked());
    QCOMPARE(QApplication::focusWidget(), check);
}

void DialogLayerTest::windowMenuItems_data()
{
    QTest::addColumn<const DialogTemplate*>("tpl");
    QTest::addColumn<QStringList>("items");  // "-" for a separator
    QTest::addColumn<QList<unsigned>>("ids");
    QTest::addRow("with a minimize box")
        << &kWithMinimize << QStringList{"Mi&nimaliseren", "-", "&Sluiten\tAlt+F4"}
        << QList<unsigned>{SC_MINIMIZE, 0, SC_CLOSE};
    QTest::addRow("without") << &kWithoutMinimize << QStringList{"-", "&Sluiten\tAlt+F4"}
                             << QList<unsigned>{0, SC_CLOSE};
    QTest::addRow("no window menu") << &kWithoutMenu << QStringList{} << QList<unsigned>{};
}

void DialogLayerTest::windowMenuItems()
{
    QFETCH(const DialogTemplate*, tpl);
    QFETCH(QStringList, items);
    QFETCH(QList<unsigned>, ids);
    RecordingDlg dlg(*tpl);
    dlg.Create();
    QMenu* menu = dlg.GetSystemMenu(false);
    QCOMPARE(menu != nullptr, !items.isEmpty());
    if (!menu) return;
    QStringList texts;
    QList<unsigned> data;
    for (QAction* a : menu->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        data << (a->isSeparator() ? 0u : a->data().toUInt());
    }
    QCOMPARE(texts, items);
    QCOMPARE(data, ids);
}

QTEST_MAIN(DialogLayerTest)
#include "dialog_layer_test.moc"
