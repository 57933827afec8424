// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SessionEnd.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace zt::ui {

namespace {

// The signal handler may only write; the message loop reads the other end.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool sessionEnding = false;

// The message loop ends, and so does every box, also one open before the
// loop started (quit() does nothing then) and any that opens later: no one
// is there to answer it. main() starts no loop after that.
void EndSession() {
    if (sessionEnding) return;
    sessionEnding = true;
    auto* closer = new QTimer(qApp);
    QObject::connect(closer, &QTimer::timeout, qApp, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    closer->start(50);
    QCoreApplication::quit();
}

std::function<void()>& PendingSave() {
    static std::function<void()> save;
    return save;
}

void SaveOnExit() {
    // Taken out first: a save that itself ends in exit() runs once.
    std::function<void()> save = std::exchange(PendingSave(), nullptr);
    if (save) save();
}

}  // namespace

void QuitOnSessionEnd() {
    if (signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {}
        EndSession();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    // Asked at a logout: close as the player would; nothing to ask, nothing to restore.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) { EndSession(); });
}

bool SessionEnding() { return sessionEnding; }

SaveAtExit::SaveAtExit(std::function<void()> save) {
    static const bool registered = std::atexit(SaveOnExit) == 0;
    if (registered) PendingSave() = std::move(save);
}

SaveAtExit::~SaveAtExit() { PendingSave() = nullptr; }

}  // namespace zt::ui
