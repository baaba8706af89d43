// The window suite on the Qt layer, in this process on the offscreen platform: the suite runs on
// a thread of its own and drives the window on the GUI thread, as another program would, so that
// a box that opens runs its modal loop as it does for the user while the suite reads and closes
// it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "control_ids.h"
#include "exam_clock.h"
#include "program_state.h"
#include "window_driver.h"
#include "window_test_support.h"

// Everything the suite plays passes on this layer.
const std::vector<SuiteExclusion> kSuiteExclusions = {};

namespace {

std::u16string Lf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdU16String();
}

// Runs f on the GUI thread and returns its result. A box's modal loop runs it too.
template <class F>
auto OnGui(F f)
{
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
    } else {
        R result{};
        QMetaObject::invokeMethod(
            qApp, [&] { result = f(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

// Keeps the windows that open, in their order.
class OpenedWindows : public QObject {
public:
    std::vector<QPointer<QWidget>> opened;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && w && w->isWindow() && !dynamic_cast<CVizoraDlg*>(w))
            opened.emplace_back(w);
        return false;
    }
};

class QtDriver : public WindowDriver {
public:
    QtDriver()
    {
        OnGui([this] {
            RestoreLoadedProgram();
            m_dlg = new CVizoraDlg;
            m_windows = new OpenedWindows;  // on the GUI thread, whose events it sees
            qApp->installEventFilter(m_windows);
        });
        // The program's own run: the window's modal loop, as the program's start runs it.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                m_dlg->DoModal();
                m_ended = true;
            },
            Qt::QueuedConnection);
        OnGui([this] { ActivateTop(); });
    }
    ~QtDriver() override
    {
        OnGui([this] {
            // What a failed case left open is closed, innermost first, then the window.
            for (auto it = m_windows->opened.rbegin(); it != m_windows->opened.rend(); ++it)
                if (auto* box = qobject_cast<QDialog*>(it->data()); box && box->isVisible())
                    box->reject();
            if (m_dlg->isVisible()) m_dlg->done(IDCANCEL);
        });
        QtDriver::Ended();  // this class's own wait: no override runs in a destructor
        OnGui([this] {
            delete m_windows;
            delete m_dlg;
        });
    }
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    void Click(int id) override
    {
        Post([this, id] { ClickControl(*m_dlg, id); });
    }
    std::u16string Text(int id) override
    {
        return OnGui([this, id] { return Lf(Shown(*m_dlg, id)); });
    }
    bool Visible(int id) override
    {
        return OnGui([this, id] { return m_dlg->GetDlgItem(id)->isVisible(); });
    }
    bool Enabled(int id) override
    {
        return OnGui([this, id] { return m_dlg->GetDlgItem(id)->isEnabled(); });
    }
    bool Checked(int id) override
    {
        return OnGui([this, id] {
            auto* button = qobject_cast<QAbstractButton*>(m_dlg->GetDlgItem(id));
            return button && button->isChecked();
        });
    }
    int Focus() override
    {
        return OnGui([this] {
            QWidget* focus = QApplication::focusWidget();
            for (const DialogControl& c : m_dlg->Controls())
                if (focus && c.widget == focus) return c.tpl->id;
            return 0;
        });
    }
    std::vector<Box> Boxes() override
    {
        return OnGui([this] {
            std::vector<Box> boxes;
            for (QWidget* w : OpenBoxes()) {
                auto* message = qobject_cast<QMessageBox*>(w);
                boxes.push_back({Lf(w->windowTitle()), message ? Lf(message->text()) : u""});
            }
            return boxes;
        });
    }
    void CloseBox() override
    {
        Post([this] {
            const std::vector<QWidget*> boxes = OpenBoxes();
            if (boxes.empty()) return;
            if (auto* message = qobject_cast<QMessageBox*>(boxes[0]))
                message->button(QMessageBox::Ok)->click();
            else if (auto* dialog = dynamic_cast<CDialogEx*>(boxes[0]))
                qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDOK))->click();
        });
    }
    void Tick() override
    {
        Post([this] { m_dlg->OnTimer(kExamTimerId); });
    }
    void OpenAbout() override
    {
        Post([this] { m_dlg->OnSysCommand(IDM_ABOUTBOX, 0); });
    }
    void Press(Key key) override
    {
        Post([this, key] {
            ActivateTop();
            QWidget* top = QApplication::activeModalWidget();
            QWidget& window = top ? *top : static_cast<QWidget&>(*m_dlg);
            switch (key) {
                case Key::Enter:
                    return PressKey(window, Qt::Key_Return);
                case Key::Escape:
                    return PressKey(window, Qt::Key_Escape);
                case Key::Tab:
                    return PressKey(window, Qt::Key_Tab);
                case Key::ShiftTab:
                    return PressKey(window, Qt::Key_Tab, Qt::ShiftModifier);
                case Key::Up:
                    return PressKey(window, Qt::Key_Up);
                case Key::Down:
                    return PressKey(window, Qt::Key_Down);
                case Key::Space:
                    return PressKey(window, Qt::Key_Space);
            }
        });
    }
    bool Running() override
    {
        Settle();
        return !m_ended;
    }
    bool Ended() override
    {
        for (int i = 0; i < 60000 && !m_ended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_ended;
    }

private:
    // Runs f on the GUI thread, and returns once it has returned or waits in a box it opened:
    // the box's loop runs what is posted after it.
    void Post(std::function<void()> f)
    {
        QMetaObject::invokeMethod(
            qApp,
            [this, f = std::move(f)] {
                f();
                ActivateTop();
            },
            Qt::QueuedConnection);
        Settle();
    }
    // Returns once the GUI thread has run what was posted before, and the loop that ran it has
    // looked whether to end: what is posted while the loop delivers events comes only in its
    // next round, after a box that closed has returned from its loop (and the next has opened).
    static void Settle()
    {
        std::promise<void> settled;
        QMetaObject::invokeMethod(
            qApp,
            [&settled] {
                QMetaObject::invokeMethod(
                    qApp, [&settled] { settled.set_value(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        settled.get_future().wait();
    }
    // The boxes open over the window, the last opened first.
    std::vector<QWidget*> OpenBoxes() const
    {
        std::vector<QWidget*> boxes;
        for (auto it = m_windows->opened.rbegin(); it != m_windows->opened.rend(); ++it)
            if (*it && (*it)->isVisible() && (*it)->isModal()) boxes.push_back(it->data());
        return boxes;
    }
    // As a window manager does, the window on top is active; the offscreen platform leaves no
    // window active once one closes.
    void ActivateTop()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) top = m_dlg;
        if (top->isVisible() && !top->isActiveWindow()) top->activateWindow();
    }

    CVizoraDlg* m_dlg = nullptr;
    OpenedWindows* m_windows = nullptr;
    std::atomic<bool> m_ended = false;
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram()
{
    return std::make_unique<QtDriver>();
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // each case closes its window
    InitWindowTests();
    testing::InitGoogleTest(&argc, argv);
    int result = 1;
    std::thread suite([&] {
        result = RUN_ALL_TESTS();
        QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    });
    QApplication::exec();
    suite.join();
    return result;
}
