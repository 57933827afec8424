// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DXTimer: runs OnTimer from the event loop at most once per Interval by
// the clock, not while the application is inactive (ActiveOnly), and also
// inside nested event loops, including modal dialogs opened by OnTimer itself.
//
// Qt never delivers a timer's event again while a slot it started is still
// running, so a dialog opened inside a frame would stop a plain repeating
// timer. Each frame therefore arms a fresh single-shot timer before it calls
// OnTimer, and that one may run the next frame nested inside the first.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace zt::ui {

// A monotonic millisecond clock from the moment it is made, wrapping at 2^32:
// the one the window and the frame timer read unless they are given another.
std::function<std::uint32_t()> MonotonicClock();

class FrameTimer : public QObject {
    Q_OBJECT
public:
    using TickSource = std::function<std::uint32_t()>;  // milliseconds, wraps at 2^32
    using ActiveSource = std::function<bool()>;

    // now defaults to a monotonic millisecond clock; active to the
    // application's state being Qt::ApplicationActive.
    explicit FrameTimer(QObject* parent = nullptr, TickSource now = {}, ActiveSource active = {});
    ~FrameTimer() override;

    void SetInterval(int milliseconds);
    void SetEnabled(bool enabled);
    void SetActiveOnly(bool activeOnly);

    // One frame; lagCount is the number of whole intervals since the previous one.
    std::function<void(int lagCount)> OnTimer;

    // The application became active again (wired to the application's state
    // by default; tests with their own ActiveSource call it).
    void Reactivated();

    // Nothing moves: no frame runs, and nothing wakes the process, until
    // Wake(). Frames that are already running, nested ones included, end
    // as they would.
    void Rest();
    // Something may move: frames again, the first as soon as the interval
    // since the last one allows.
    void Wake();

private:
    void Arm(int delayMs);
    void Fire();
    bool Active() const;

    TickSource now_;
    ActiveSource active_;
    QTimer* timer_;
    int interval_ = 33;
    bool enabled_ = true;
    bool activeOnly_ = true;
    bool started_ = false;
    bool resting_ = false;
    std::uint32_t lastFrame_ = 0;
};

}  // namespace zt::ui
