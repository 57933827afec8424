// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dxgtool/GuiApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace zt::dxgtool {

void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // Every failure reaches the user as a message of the tool's own; Qt's
    // warnings on the way (a damaged JPEG, no runtime folder) would only
    // repeat it in other words.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fputs(qPrintable(message), stderr);
            std::abort();
        }
    });
    static int argc = 3;
    static char arg0[] = "dxgtool";
    static char arg1[] = "-platform";
    static char arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
}

}  // namespace zt::dxgtool
