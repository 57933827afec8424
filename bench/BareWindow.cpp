// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// with the game's window shape does before its first frame (a main window,
// one menu, a 640 x 480 central widget painted once). It ends at its first
// frame: it is only ever timed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

#include "ui/StartProbe.h"

namespace {

class Surface : public QWidget {
public:
    Surface() { setFixedSize(640, 480); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(2, 130, 66)); }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Игра"));
    menu->addAction(QStringLiteral("Выход"), &window, &QWidget::close);
    auto* surface = new Surface;
    window.setCentralWidget(surface);
    zt::ui::ExitAtFirstFrame(surface, [] { return true; });
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
