// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For start-up measurements only: with ZT_EXIT_AT_FIRST_FRAME set in the
// environment, the program ends as soon as its first frame has reached the
// screen, so a caller can time the whole process from exec to that frame.
// Without the variable nothing is installed and nothing changes.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace zt::ui {

class StartProbe : public QObject {
public:
    // shown: whether a paint of surface now shows the frame being waited for.
    StartProbe(QWidget* surface, std::function<bool()> shown) : QObject(surface), shown_(std::move(shown)) {
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_ && shown_()) {
            done_ = true;
            // Queued: the paint and the flush to the window go first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fflush(stdout);
                    _exit(0);  // no tear-down: only the way to the frame is timed
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool()> shown_;
    bool done_ = false;
};

inline void ExitAtFirstFrameIfAsked(QWidget* surface, std::function<bool()> shown) {
    if (std::getenv("ZT_EXIT_AT_FIRST_FRAME") == nullptr) return;
    new StartProbe(surface, std::move(shown));
}

}  // namespace zt::ui
