// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the whole screen with the game zoomed or in full screen, for looking
// at; not a test. Run by tests/ui/zoom-shots.sh under Xvfb, or for full
// screen (which needs a window manager on X) on the offscreen platform:
//   ui_zoom_screenshots OUTDIR PREFIX ZOOM|full LIBRARY [PHOTO_LIBRARY]
// gives PREFIX-title.png, PREFIX-8x8.png and, with a photo library,
// PREFIX-8x8-photos.png: the 8 x 8 board with all but two pairs found.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <vector>

#include "game/Random.h"
#include "records/Session.h"
#include "tests/ui/ShotWindow.h"
#include "ui/Application.h"
#include "ui/Main.h"

using namespace zt;
using namespace zt::ui;

namespace {

void Settle() { testing::Settle(50); }

// One run of the game on a library: the title, then an 8 x 8 board played
// until two pairs are left, one tile of them open.
void Shoot(const QDir& out, const QString& title, const QString& board, const QString& view,
           const std::string& library) {
    testing::ShotWindow shot(library, 8, 8);
    TfrmMain& main = shot.Main();
    const game::Board& g = main.BoardState();
    auto frame = [&](std::uint32_t ms) {
        shot.Frame(ms);
        Settle();
    };
    main.CentreOnScreen();
    if (view == QStringLiteral("full")) {
        main.StartView(std::nullopt, true);
    } else {
        main.StartView(view.toInt(), std::nullopt);
    }
    main.show();
    main.activateWindow();
    Settle();
    frame(33);
    frame(33);
    // The whole screen; in full screen the window is the screen.
    QScreen* screen = main.screen();
    const auto grab = [&] { return main.isFullScreen() ? main.grab() : screen->grabWindow(0); };
    if (!title.isEmpty()) grab().save(out.filePath(title));

    main.mnuNewClick();
    frame(2000);
    frame(2200);
    frame(33);
    std::map<int, std::vector<std::pair<int, int>>> cells;  // by picture
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) cells[g.Tile(col, row).PictureIndex].push_back({col, row});
    int left = 32;
    for (auto& [picture, pair] : cells) {
        if (pair.size() != 2 || left-- <= 2) continue;
        for (const auto& [col, row] : pair) {
            main.PressTile(col, row);
            frame(700);
        }
        frame(700);
    }
    for (auto& [picture, pair] : cells) {
        if (pair.size() != 2 || g.Tile(pair[0].first, pair[0].second).State != game::tsClosed) continue;
        main.PressTile(pair[0].first, pair[0].second);
        frame(700);
        break;
    }
    frame(33);
    grab().save(out.filePath(board));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InitApplicationTitle();
    InitApplicationIcon();
    if (argc < 5) {
        qWarning("usage: ui_zoom_screenshots OUTDIR PREFIX ZOOM|full LIBRARY [PHOTO_LIBRARY]");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const QString view = QString::fromLocal8Bit(argv[3]);
    Shoot(out, prefix + "-title.png", prefix + "-8x8.png", view, argv[4]);
    if (argc > 5) Shoot(out, {}, prefix + "-8x8-photos.png", view, argv[5]);
    return 0;
}
