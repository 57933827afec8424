// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's GetRangeExtents through the real accessibility bus and
// Qt's own adaptor: the custom dialog's width field asked for every offset
// an int has, and a name of 5000 letters asked for the whole text. Each must
// answer; a game that keeps counting fails the call's 20 s wait. Run by
// range-on-the-bus.sh, which brings up the display and the buses.
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLineEdit>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "ui/Accessibility.h"
#include "ui/Setup.h"
#include "ui/SpinEdit.h"

namespace {

const QString kAccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");

struct Ask {
    QString path;
    int start, end;
    const char* what;
};

// On a thread of its own, with a connection of its own: the game's thread
// is the one that answers.
void AskAll(const QString& service, const std::vector<Ask>& asks) {
    QDBusMessage where = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(where);
    if (!address.isValid()) {
        std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(address.error().message()));
        ::_exit(2);
    }
    int failed = 0;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("reader"));
        for (const Ask& ask : asks) {
            QDBusMessage call = QDBusMessage::createMethodCall(service, ask.path, QStringLiteral("org.a11y.atspi.Text"),
                                                               QStringLiteral("GetRangeExtents"));
            call.setArguments({ask.start, ask.end, 0u});
            const QDBusMessage reply = bus.call(call, QDBus::Block, 20000);
            const bool answered = reply.type() == QDBusMessage::ReplyMessage;
            std::printf("%s: %s\n", ask.what, answered ? "answered" : qPrintable(reply.errorMessage()));
            if (!answered) ++failed;
        }
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
    std::fflush(stdout);
    ::_exit(failed == 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zt::ui::InstallAccessibility();
    zt::ui::TfrmSetup setup;
    setup.edtWidth->Editor()->setText(QStringLiteral("4"));
    setup.show();
    QLineEdit name;
    name.setText(QString(5000, QLatin1Char('w')));
    name.show();
    auto pathOf = [](QWidget* w) {
        return kAccessiblePath + QLatin1Char('/') +
               QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)));
    };
    const std::vector<Ask> asks = {
        {pathOf(setup.edtWidth->Editor()), INT_MIN, INT_MAX, "width field, -2^31 to 2^31 - 1"},
        {pathOf(&name), 0, -1, "5000 letters, 0 to -1"},
    };
    // Once Qt's bridge is on the bus, and a moment for what comes after it.
    int tries = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QDBusConnection a11y(QStringLiteral("a11y"));
        if (a11y.isConnected() && a11y.objectRegisteredAt(kAccessiblePath) != nullptr) {
            poll.stop();
            const QString service = a11y.baseService();
            QTimer::singleShot(1000, [service, asks] { std::thread(AskAll, service, asks).detach(); });
        } else if (++tries > 100) {
            std::fprintf(stderr, "Qt's accessibility bridge never came on the bus\n");
            ::_exit(2);
        }
    });
    poll.start(100);
    return app.exec();
}
