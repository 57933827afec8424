// Saves a picture of each dialog (and, with a data folder, of the main
// window's screens) for looking at; not a test. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" ui_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "ui/About.h"
#include "ui/Best.h"
#include "ui/EnterName.h"
#include "ui/Rules.h"
#include "ui/Setup.h"
#include "ui/SpinEdit.h"

using namespace zt::ui;

namespace {

void Save(QWidget& widget, const QDir& dir, const QString& name) {
    widget.show();
    widget.activateWindow();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    widget.grab().save(dir.filePath(name));
    widget.hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(dir.path());

    TfrmSetup setup;
    setup.edtWidth->SetValue(5);
    setup.edtHeight->SetValue(5);
    Save(setup, dir, QStringLiteral("dialog-setup.png"));
    TfrmName name;
    Save(name, dir, QStringLiteral("dialog-name.png"));
    TfrmBest best;
    best.lblNomination->setText(QStringLiteral("маленькая игра"));
    best.lstBest->addItem(QStringLiteral("Ольга                                     9"));
    best.lstBest->addItem(QStringLiteral("Аноним                                   14"));
    best.lstBest->addItem(QStringLiteral("Pavel the Great                         123"));
    Save(best, dir, QStringLiteral("dialog-best.png"));
    TfrmRules rules;
    Save(rules, dir, QStringLiteral("dialog-rules.png"));
    TfrmAbout about;
    Save(about, dir, QStringLiteral("dialog-about.png"));
    return 0;
}
