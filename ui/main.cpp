// The program: the application, its title, the six forms, the message loop.
#include <QApplication>

#include "ui/DialogKit.h"
#include "ui/Main.h"
#include "ui/StartProbe.h"
#include "ui/surface/DrawSurface.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zt::ui::LoadBundledFonts();  // before any window picks its font
    zt::ui::InitApplication();
    zt::ui::TForms forms = zt::ui::CreateForms();
    forms.main->CentreOnScreen();
    zt::ui::ExitAtFirstFrameIfAsked(forms.main->DXDraw,
                                    [&forms] { return !forms.main->DXDraw->BackSurface().isNull(); });
    forms.main->show();
    // Frames run only while the program is active; ask for the focus at once.
    forms.main->activateWindow();
    const int code = QApplication::exec();
    forms.Destroy();  // FormDestroy: settings, then the best-players tables
    return code;
}
