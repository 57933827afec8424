// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/FrameTimer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <memory>

namespace zt::ui {

std::function<std::uint32_t()> MonotonicClock() {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock] { return static_cast<std::uint32_t>(clock->elapsed()); };
}

FrameTimer::FrameTimer(QObject* parent, TickSource now, ActiveSource active)
    : QObject(parent), now_(std::move(now)), active_(std::move(active)), timer_(new QTimer(this)) {
    if (!now_) now_ = MonotonicClock();
    if (!active_) {
        active_ = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) Reactivated();
        });
    }
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &FrameTimer::Fire);
    Arm(0);
}

FrameTimer::~FrameTimer() = default;

void FrameTimer::SetInterval(int milliseconds) { interval_ = std::max(0, milliseconds); }

void FrameTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    resting_ = false;
    if (enabled_)
        Arm(0);
    else
        timer_->stop();
}

void FrameTimer::SetActiveOnly(bool activeOnly) {
    activeOnly_ = activeOnly;
    if (enabled_ && !resting_ && !timer_->isActive()) Arm(0);
}

void FrameTimer::Reactivated() {
    // A rested game needs no frame for coming to the front.
    if (enabled_ && !resting_ && !timer_->isActive()) Arm(0);
}

void FrameTimer::Rest() {
    resting_ = true;
    timer_->stop();
}

void FrameTimer::Wake() {
    if (!resting_) return;
    resting_ = false;
    if (enabled_ && !timer_->isActive()) Arm(0);
}

bool FrameTimer::Active() const { return active_(); }

void FrameTimer::Arm(int delayMs) { timer_->start(std::max(0, delayMs)); }

void FrameTimer::Fire() {
    if (!enabled_ || resting_) return;
    // Inactive: nothing is armed until the application is active again.
    if (activeOnly_ && !Active()) return;
    const std::uint32_t now = now_();
    const std::uint32_t elapsed = now - lastFrame_;
    const auto interval = static_cast<std::uint32_t>(interval_);
    if (started_ && elapsed < interval) {
        Arm(static_cast<int>(interval - elapsed));
        return;
    }
    const int lagCount =
        started_ && interval > 0 ? static_cast<int>(std::min<std::uint32_t>(elapsed / interval, 1000)) : 1;
    started_ = true;
    lastFrame_ = now;
    // Armed before the frame runs: a dialog shown inside OnTimer runs its own
    // event loop, and this fresh timer runs the frames inside it.
    Arm(interval_);
    // Last: the frame may delete the timer.
    if (OnTimer) OnTimer(lagCount);
}

}  // namespace zt::ui
