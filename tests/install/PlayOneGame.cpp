// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole game in the main window the way a player would, through
// the window's own handlers, then closes it. The install tests copy this
// program to where the game's executable lies (an installed bin folder, a
// copy of the build's game folder), so the window finds its library and puts
// its data files exactly where the game there would. The clock and the frames
// are driven here, so the game takes no real time; only tests build this,
// the game itself has no such mode.
//
// Prints the paths it used and every message box the window raised; exits 0
// when the game was won and saved without any box, 1 otherwise.
// --after-win=term ends the game after the win with SIGTERM instead of
// "Выход", as a logout does; --after-win=kill with SIGKILL, as a crash would.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "game/Random.h"
#include "records/Paths.h"
#include "records/Session.h"
#include "tests/game/CellCentre.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Main.h"
#include "ui/SessionEnd.h"

using namespace zt;
using namespace zt::ui;

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "play: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InitApplicationTitle();
    InitApplicationIcon();
    QuitOnSessionEnd();
    const QString afterWin = app.arguments().value(1).section(u'=', 1);
    std::printf("mode: %s\nsettings: %s\nrecords: %s\nlibrary: %s\n",
                records::CurrentDataLocations().Portable ? "portable" : "installed", records::SettingsPath().c_str(),
                records::RecordsPath().c_str(), records::BundledLibraryPath().c_str());

    auto messages = std::make_shared<zt::testing::RecordedMessages>();
    std::uint32_t now = 1000;
    auto random = std::make_shared<game::Random>(13u);
    // The data paths stay the program's own, loaded and saved as main() does.
    records::Session session(records::CurrentDataLocations());
    ShowApplicationErrors(*messages, nullptr, session.Load());
    MainOptions options;
    options.Messages = messages;
    options.Now = [&now] { return now; };
    options.Random = [random](int n) { return (*random)(n); };
    options.TimerEnabled = false;
    Forms forms = CreateForms(session, std::move(options));
    TfrmMain& main = *forms.main;
    const MainControls ui = main.Controls();
    Dialogs& dialogs = forms.dialogs->Get();
    main.show();
    auto advance = [&](std::uint32_t ms) {
        now += ms;
        main.DXTimerTimer(1);
    };

    // The winner's name and the table come up as modal dialogs from inside a
    // frame; answer them as a player would. Anything else is counted.
    int shown = 0, unexpected = 0;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        ++shown;
        if (dialog == &dialogs.frmName) {
            dialogs.frmName.edtName->setText(QStringLiteral("Installer"));
            dialogs.frmName.BitBtn1->click();
        } else if (dialog == &dialogs.frmBest) {
            dialogs.frmBest.BitBtn1->click();
        } else {
            ++unexpected;
            dialog->close();
        }
    });
    answer.start();

    if (!ui.mnuNew->isEnabled()) return Fail("\"Начать\" is disabled at start");
    ui.mnuNew->trigger();
    advance(4100);
    const game::Board& g = main.BoardState();
    if (g.GameMode() != game::gmPlaying) return Fail("the board did not come up");
    for (int picture = 1; picture < ui.TileImages->Count(); ++picture) {
        std::vector<std::pair<int, int>> cells;
        for (int row = 1; row <= g.BoardHeight(); ++row)
            for (int col = 1; col <= g.BoardWidth(); ++col)
                if (g.Tile(col, row).PictureIndex == picture) cells.emplace_back(col, row);
        for (const auto& [col, row] : cells) {
            const game::testing::Point at = game::testing::CellCentre(g.Layout(), col, row);
            main.DXDrawMouseDown(Qt::LeftButton, at.X, at.Y);
            advance(700);
        }
    }
    advance(4200);  // the win fade ends inside this frame, with both dialogs
    if (g.GameMode() != game::gmGameOver) return Fail("the game did not end");
    std::printf("moves: %d\ndialogs: %d\n", g.Moves(), shown);

    std::fflush(stdout);  // a kill keeps no buffer
    if (afterWin == QStringLiteral("kill")) std::raise(SIGKILL);
    if (afterWin == QStringLiteral("term")) {
        std::raise(SIGTERM);
        QTimer::singleShot(60000, [] { std::_Exit(3); });  // the signal did not end the loop
        QApplication::exec();
    } else {
        ui.mnuClose->trigger();
    }
    forms.Destroy();
    ShowApplicationErrors(*messages, nullptr, session.Save());
    for (const QString& box : messages->boxes) std::fprintf(stderr, "message box: %s\n", qPrintable(box));
    if (!messages->boxes.isEmpty()) return Fail("message boxes were shown");
    if (unexpected != 0 || shown != 2) return Fail("not the two dialogs of a winner");
    return 0;
}
