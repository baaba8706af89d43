// The dialog's timers: each id one QTimer of the window, its ticks delivered to OnTimer.
#include <QTimer>

#include "dialog_ex.h"

void CDialogEx::SetTimer(unsigned id, unsigned periodMs)
{
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("timer%1").arg(id));
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(periodMs));
}

void CDialogEx::KillTimer(unsigned id)
{
    auto it = m_timers.find(id);
    if (it != m_timers.end()) it->second->stop();
}

void CDialogFrame::StopTimers()
{
    for (auto& [id, timer] : m_timers) timer->stop();
}
