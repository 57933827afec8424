// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the main window's screens and of every dialog for looking
// at; not a test. Needs the bundled library; run under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" ui_screenshots OUTDIR LIBRARY [--language=CODE]
// Russian unless told.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>

#include "game/Random.h"
#include "records/Session.h"
#include "tests/game/CellCentre.h"
#include "tests/ui/ShotWindow.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/DialogKit.h"
#include "ui/Dialogs.h"
#include "ui/Keys.h"
#include "ui/Main.h"
#include "ui/SpinEdit.h"

using namespace zt;
using namespace zt::ui;

namespace {

using testing::Settle;

void Save(QWidget& widget, const QDir& dir, const QString& name) {
    Settle();
    widget.grab().save(dir.filePath(name));
}

void SaveShown(QWidget& widget, const QDir& dir, const QString& name) {
    widget.show();
    widget.activateWindow();
    Save(widget, dir, name);
    widget.hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LoadBundledFonts();
    InitApplicationTitle();
    InitApplicationIcon();
    if (argc < 3) {
        qWarning("usage: ui_screenshots OUTDIR LIBRARY [--language=CODE]");
        return 2;
    }
    const Language language = ReadCommandLine({argv + 3, argv + argc}).ForcedLanguage.value_or(Language::Russian);
    UseLanguage(language);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    testing::ShotWindow shot(argv[2], 4, 4);
    Forms& forms = shot.AllForms();
    TfrmMain& main = shot.Main();
    const MainControls controls = main.Controls();
    const game::Board& g = main.BoardState();
    Dialogs& dialogs = forms.dialogs->Get();
    auto frame = [&](std::uint32_t ms) { shot.Frame(ms); };

    main.show();
    main.activateWindow();
    Settle();
    frame(33);
    Save(main, out, QStringLiteral("main-title.png"));

    controls.mnuNew->trigger();
    frame(2000);
    Save(main, out, QStringLiteral("main-title-fade.png"));
    frame(2200);
    // Open one pair, one odd tile, and catch a fourth tile mid-turn.
    auto pressCell = [&](int col, int row) {
        const game::testing::Point at = game::testing::CellCentre(g.Layout(), col, row);
        main.DXDrawMouseDown(Qt::LeftButton, at.X, at.Y);
    };
    auto cellOf = [&](int picture, int skip) {
        for (int row = 1; row <= g.BoardHeight(); ++row)
            for (int col = 1; col <= g.BoardWidth(); ++col)
                if (g.Tile(col, row).PictureIndex == picture && skip-- == 0) return std::pair{col, row};
        return std::pair{1, 1};
    };
    const int first = g.Tile(1, 1).PictureIndex;
    const auto partner = cellOf(first, 1);
    pressCell(1, 1);
    frame(700);
    pressCell(partner.first, partner.second);
    frame(700);
    const int other = g.Tile(2, 1).PictureIndex != first ? g.Tile(2, 1).PictureIndex : g.Tile(3, 1).PictureIndex;
    const auto a = cellOf(other, 0);
    const auto b =
        cellOf(other == g.Tile(4, 4).PictureIndex ? g.Tile(4, 3).PictureIndex : g.Tile(4, 4).PictureIndex, 0);
    pressCell(a.first, a.second);
    frame(700);
    pressCell(b.first, b.second);
    frame(220);
    Save(main, out, QStringLiteral("main-board.png"));
    frame(700);

    // The keyboard's focus frame: the first arrow shows it where the mouse
    // last pressed, on an open face; then it moves along the row onto the
    // nearest closed tile.
    main.DXDrawKeyDown(Qt::Key_Right, false);
    frame(33);
    const int keysRow = g.FocusRow();
    int target = g.FocusCol();
    auto closed = [&](int col) {
        return col >= 1 && col <= g.BoardWidth() && g.Tile(col, keysRow).State == game::tsClosed;
    };
    for (int d = 1; d < g.BoardWidth() && !closed(target); ++d) {
        if (closed(target + d))
            target += d;
        else if (closed(target - d))
            target -= d;
    }
    while (g.FocusCol() < target) main.DXDrawKeyDown(Qt::Key_Right, false);
    while (g.FocusCol() > target) main.DXDrawKeyDown(Qt::Key_Left, false);
    frame(33);
    Save(main, out, QStringLiteral("main-keys.png"));
    // The time beside the moves, asked for by T.
    main.ToggleTime();
    frame(33);
    Save(main, out, QStringLiteral("main-time.png"));
    main.ToggleTime();
    frame(33);

    // Finish the game; the name and best-players dialogs come up inside the
    // frame that ends the win fade.
    for (int picture = 1; picture < controls.TileImages->Count(); ++picture) {
        const auto c0 = cellOf(picture, 0);
        const auto c1 = cellOf(picture, 1);
        if (g.Tile(c0.first, c0.second).PictureIndex != picture) continue;
        if (g.Tile(c0.first, c0.second).State == game::tsMatched) continue;
        for (auto c : {c0, c1}) {
            if (g.Tile(c.first, c.second).State == game::tsClosed) {
                pressCell(c.first, c.second);
                frame(700);
            }
        }
        if (g.Tile(c0.first, c0.second).State != game::tsMatched) {
            // Turn back whatever is open, then retry this pair.
            pressCell(c0.first, c0.second);
            frame(700);
            --picture;
        }
    }
    frame(1500);
    Save(main, out, QStringLiteral("main-win-fade.png"));
    QTimer::singleShot(50, [&] {
        // A name every language reads; Russian keeps its own.
        dialogs.frmName.edtName->setText(language == Language::Russian ? QStringLiteral("Ольга")
                                                                       : QStringLiteral("Olga"));
        Save(dialogs.frmName, out, QStringLiteral("dialog-name.png"));
        QTimer::singleShot(50, [&] {
            Save(dialogs.frmBest, out, QStringLiteral("dialog-best.png"));
            dialogs.frmBest.BitBtn1->click();
        });
        dialogs.frmName.BitBtn1->click();
    });
    frame(3000);
    frame(33);
    Save(main, out, QStringLiteral("main-game-over.png"));
    main.ToggleTime();
    frame(33);
    Save(main, out, QStringLiteral("main-game-over-time.png"));
    main.ToggleTime();
    frame(33);

    dialogs.frmSetup.edtWidth->SetValue(5);
    dialogs.frmSetup.edtHeight->SetValue(5);
    SaveShown(dialogs.frmSetup, out, QStringLiteral("dialog-setup.png"));
    SaveShown(dialogs.frmRules, out, QStringLiteral("dialog-rules.png"));
    SaveShown(dialogs.frmAbout, out, QStringLiteral("dialog-about.png"));
    {
        KeysSheet keys(&main);
        SaveShown(keys, out, QStringLiteral("dialog-keys.png"));
    }

    {
        // The message box of a refused deal and the open dialog of
        // "Картинки...", with Qt's own texts in the language; gone before
        // the window that parents them.
        const std::unique_ptr<QMessageBox> box = QtMessageBoxes::MakeErrorBox(
            &main, QCoreApplication::translate("zt::ui::TfrmMain", "Извините, игры не будет !"),
            QCoreApplication::translate("zt::ui::TfrmMain", "Нет такого количества картинок !"));
        SaveShown(*box, out, QStringLiteral("message-no-game.png"));
        // A folder of its own, holding the library alone.
        QTemporaryDir folder;
        QFile::copy(QString::fromLocal8Bit(argv[2]), folder.filePath(QStringLiteral("Zantrope.dxg")));
        const std::unique_ptr<QFileDialog> open = QtOpenFileDialog::MakeDialog(&main);
        open->setDirectory(folder.path());
        open->resize(600, 400);
        SaveShown(*open, out, QStringLiteral("dialog-open.png"));
    }
    forms.Destroy();
    return 0;
}
