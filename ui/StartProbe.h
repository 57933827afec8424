// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What waits for the first frame on screen: the window icon, and, in the
// programs built for start-up measurements only, the end of the program, so
// a caller can time the whole process from exec to that frame. The game as
// shipped never ends there: only bench/'s copy of it, built with
// ZT_EXIT_AT_FIRST_FRAME defined, does.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace zt::ui {

// Runs `then` once, right after the first paint of surface that shows the
// frame waited for (`shown`), when that paint has gone to the window.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* surface, std::function<bool()> shown, std::function<void()> then)
        : QObject(surface), shown_(std::move(shown)), then_(std::move(then)) {
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_ && shown_()) {
            done_ = true;
            // Queued: the paint and the flush to the window go first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool()> shown_;
    std::function<void()> then_;
    bool done_ = false;
};

inline void AfterFirstFrame(QWidget* surface, std::function<bool()> shown, std::function<void()> then) {
    new FirstFrameWatch(surface, std::move(shown), std::move(then));
}

inline void ExitAtFirstFrame(QWidget* surface, std::function<bool()> shown) {
    AfterFirstFrame(surface, std::move(shown), [] {
        std::fflush(stdout);
        _exit(0);  // no tear-down: only the way to the frame is timed
    });
}

}  // namespace zt::ui
