// The program: the application, its title, the six forms, the message loop.
#include <QApplication>

#include "ui/CommandLine.h"
#include "ui/Main.h"

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = zt::ui::HandleCommandLine(argc, argv)) return *exitCode;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(zt::ui::kApplicationId));
    zt::ui::InitApplication();
    zt::ui::TForms forms = zt::ui::CreateForms();
    forms.main->CentreOnScreen();
    forms.main->show();
    // Frames run only while the program is active; ask for the focus at once.
    forms.main->activateWindow();
    const int code = QApplication::exec();
    forms.Destroy();  // FormDestroy: settings, then the best-players tables
    return code;
}
