// A real exam window, driven and watched from outside its code.
//
//   window_bench ticks   every tick of a 15-question exam from 20:00 down to 0:00 (the first
//                        one as a warm-up), each called as the window's timer calls it; under
//                        callgrind --toggle-collect=CVizoraDlg::OnTimer* only those are counted,
//                        in a dump of their own. Outside callgrind it reports
//                        which controls each tick changed, seen from their state and signals.
//   window_bench timer N the window's own 1000 ms timer over N intervals, stamped by an event
//                        filter on the timer object as each of its timer events arrives.
//   window_bench layout  the window as it is mapped, waiting for a start: its size, title and
//                        font, and each control's class, place, text and state, one line each
//                        (what bench/hand_window.cpp is written from and compared with).
//
// Prints one JSON object on stdout.
#include <valgrind/callgrind.h>
#include <valgrind/valgrind.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "control_ids.h"
#include "exam_clock.h"
#include "vizora_dlg.h"
#include "win_app.h"
#include "window_layout.h"

namespace {

struct ControlState {
    QString text;
    bool checked = false, visible = false, enabled = false;
    bool operator==(const ControlState&) const = default;
};

ControlState StateOf(QWidget* w)
{
    ControlState s;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        s.text = edit->toPlainText();
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        s.text = line->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        s.text = button->text();
        s.checked = button->isChecked();
    } else if (auto* group = qobject_cast<QGroupBox*>(w))
        s.text = group->title();
    else if (auto* label = qobject_cast<QLabel*>(w))
        s.text = label->text();
    s.visible = w->isVisible();
    s.enabled = w->isEnabled();
    return s;
}

std::vector<ControlState> Snapshot(const CDialogEx& dlg)
{
    std::vector<ControlState> states;
    for (const DialogControl& c : dlg.Controls()) states.push_back(StateOf(c.widget));
    return states;
}

// Counts the change signals of every control: an edit's textChanged (a multi-line edit sends it
// on every write, even of the same text) and a button's toggled.
int g_signals = 0;
void CountSignals(CDialogEx& dlg)
{
    for (const DialogControl& c : dlg.Controls()) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(c.widget))
            QObject::connect(edit, &QPlainTextEdit::textChanged, [] { ++g_signals; });
        else if (auto* line = qobject_cast<QLineEdit*>(c.widget))
            QObject::connect(line, &QLineEdit::textChanged, [] { ++g_signals; });
        else if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            QObject::connect(button, &QAbstractButton::toggled, [] { ++g_signals; });
    }
}

bool WaitExposed(QWidget& w)
{
    QElapsedTimer clock;
    clock.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    return w.windowHandle() && w.windowHandle()->isExposed();
}

QString TimeShown(CVizoraDlg& dlg)
{
    return static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_EDIT_TIME))->text();
}

int RunTicks(CVizoraDlg& dlg)
{
    dlg.OnCommand(IDOK);  // "Start Proefexamen": 15 questions, the clock at 20:00
    // The real timer would tick on its own while the window paints between the counted calls.
    dlg.KillTimer(kExamTimerId);
    // Connected slots would add their own cost to the counted ticks: signals are counted only
    // in the run outside callgrind.
    const bool countSignals = !RUNNING_ON_VALGRIND;
    if (countSignals) CountSignals(dlg);
    QCoreApplication::processEvents();

    constexpr int kTicks = 20 * 60;  // 20:00 down to 0:00; one more would end the exam
    dlg.OnTimer(kExamTimerId);       // a warm-up, not counted
    QCoreApplication::processEvents();
    // From here on callgrind counts: costs inside OnTimer only (--toggle-collect), calls from
    // everywhere, which is why the run under callgrind leaves out the harness's own looks.
    CALLGRIND_ZERO_STATS;
    int changedTotal = 0, changedMax = 0, changedMin = 1 << 30, signalsTotal = 0;
    std::set<int> changedIds;
    for (int tick = 1; tick < kTicks; ++tick) {
        std::vector<ControlState> before;
        const int signalsBefore = g_signals;
        if (!RUNNING_ON_VALGRIND) before = Snapshot(dlg);
        dlg.OnTimer(kExamTimerId);
        if (!RUNNING_ON_VALGRIND) {
            const std::vector<ControlState> after = Snapshot(dlg);
            int changed = 0;
            for (size_t i = 0; i < before.size(); ++i) {
                if (before[i] == after[i]) continue;
                ++changed;
                changedIds.insert(dlg.Controls()[i].tpl->id);
            }
            changedTotal += changed;
            changedMax = std::max(changedMax, changed);
            changedMin = std::min(changedMin, changed);
            signalsTotal += g_signals - signalsBefore;
        }
        // The window paints what the tick changed, as it would between two real ticks.
        QCoreApplication::processEvents();
    }
    CALLGRIND_DUMP_STATS_AT("ticks");
    QString ids;
    for (int id : changedIds)
        ids += (ids.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(id);
    std::printf(
        "{\"counted_ticks\": %d, \"changed_controls_total\": %d, \"changed_controls_min\": "
        "%d, \"changed_controls_max\": %d, \"change_signals_total\": %d, "
        "\"changed_control_ids\": [%s], \"time_shown_at_end\": \"%s\"}\n",
        kTicks - 1, changedTotal, changedMin, changedMax, countSignals ? signalsTotal : -1,
        ids.toUtf8().constData(), TimeShown(dlg).toUtf8().constData());
    return 0;
}

// Stamps each timer event that reaches the window's timer object, before the timer handles it.
class TimerStamps : public QObject {
public:
    TimerStamps(int wanted, QEventLoop& loop) : m_wanted(wanted), m_loop(loop) {}
    std::vector<double> stamps;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            stamps.push_back(std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count());
            if (static_cast<int>(stamps.size()) == m_wanted)
                QTimer::singleShot(0, &m_loop, &QEventLoop::quit);  // after this tick's OnTimer
        }
        return false;
    }

private:
    int m_wanted;
    QEventLoop& m_loop;
};

int RunTimer(CVizoraDlg& dlg, int intervals)
{
    QEventLoop loop;
    TimerStamps stamps(intervals + 1, loop);
    const double started = std::chrono::duration<double, std::milli>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
    dlg.OnCommand(IDOK);
    auto* timer = dlg.findChild<QTimer*>(QStringLiteral("timer%1").arg(kExamTimerId));
    if (!timer || !timer->isActive()) {
        std::fprintf(stderr, "window_bench: the exam started no timer\n");
        return 1;
    }
    timer->installEventFilter(&stamps);
    QTimer::singleShot((intervals + 30) * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    dlg.KillTimer(kExamTimerId);
    const std::vector<double>& t = stamps.stamps;
    if (static_cast<int>(t.size()) != intervals + 1) {
        std::fprintf(stderr, "window_bench: %zu timer events in the time of %d\n", t.size(),
                     intervals + 1);
        return 1;
    }
    // Lateness of tick i against the first one: t[i] - t[0] - 1000 i; its least-squares slope
    // over i shows drift that grows with the ticks.
    const int n = intervals + 1;
    double sumI = 0, sumL = 0, sumII = 0, sumIL = 0, minD = 1e9, maxD = -1e9, sumD = 0, sumDD = 0;
    std::string late;
    for (int i = 0; i < n; ++i) {
        const double lateness = t[i] - t[0] - 1000.0 * i;
        sumI += i;
        sumL += lateness;
        sumII += double(i) * i;
        sumIL += i * lateness;
        late += (i ? ", " : "") + std::to_string(std::lround(lateness * 1000) / 1000.0);
        if (i == 0) continue;
        const double d = t[i] - t[i - 1];
        minD = std::min(minD, d);
        maxD = std::max(maxD, d);
        sumD += d;
        sumDD += d * d;
    }
    const double slope = (n * sumIL - sumI * sumL) / (n * sumII - sumI * sumI);
    // The same slope, robust to a single late tick (a busy machine): the median of the slopes
    // between every two ticks (Theil and Sen).
    std::vector<double> slopes;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            slopes.push_back((t[j] - t[i] - 1000.0 * (j - i)) / (j - i));
    std::nth_element(slopes.begin(), slopes.begin() + slopes.size() / 2, slopes.end());
    const double robustSlope = slopes[slopes.size() / 2];
    const double mean = sumD / intervals;
    const double sd = std::sqrt(std::max(0.0, sumDD / intervals - mean * mean));
    std::printf(
        "{\"intervals\": %d, \"mean_ms\": %.4f, \"sd_ms\": %.4f, \"min_ms\": %.4f, "
        "\"max_ms\": %.4f, \"lateness_slope_ms_per_tick\": %.5f, "
        "\"lateness_median_slope_ms_per_tick\": %.5f, "
        "\"first_tick_after_start_ms\": %.3f, \"time_shown_at_end\": \"%s\", "
        "\"lateness_ms\": [%s]}\n",
        intervals, mean, sd, minD, maxD, slope, robustSlope, t[0] - started,
        TimeShown(dlg).toUtf8().constData(), late.c_str());
    return 0;
}

int PrintLayout(CVizoraDlg& dlg)
{
    std::printf("%s", LayoutOf(dlg).toUtf8().constData());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || (std::strcmp(argv[1], "ticks") != 0 && std::strcmp(argv[1], "timer") != 0 &&
                     std::strcmp(argv[1], "layout") != 0)) {
        std::fprintf(stderr,
                     "usage: window_bench ticks | window_bench timer INTERVALS | "
                     "window_bench layout\n");
        return 2;
    }
    QApplication app(argc, argv);
    AfxInitApplication();
    CVizoraDlg dlg;
    dlg.Create();
    dlg.show();
    if (!WaitExposed(dlg)) std::fprintf(stderr, "window_bench: the window was not exposed\n");
    if (std::strcmp(argv[1], "ticks") == 0) return RunTicks(dlg);
    if (std::strcmp(argv[1], "layout") == 0) return PrintLayout(dlg);
    return RunTimer(dlg, argc > 2 ? std::atoi(argv[2]) : 60);
}
