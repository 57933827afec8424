// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application, its title, the data files, the six forms,
// the message loop.
#include <QApplication>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "records/Paths.h"
#include "records/Session.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Language.h"
#include "ui/Main.h"
#include "ui/SessionEnd.h"
#include "ui/StartProbe.h"
#include "ui/StartTiles.h"
#include "ui/surface/DrawSurface.h"

int main(int argc, char** argv) {
    const zt::ui::CommandLine commandLine = zt::ui::ReadCommandLine(argc, argv);
    if (commandLine.Exit) return zt::ui::PrintOutcome(*commandLine.Exit);
    QApplication app(argc, argv);
    zt::ui::UseLanguage(commandLine.StartLanguage());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(zt::ui::kApplicationId));
    zt::ui::InitApplicationTitle();
    zt::ui::QuitOnSessionEnd();
    zt::ui::QtMessageBoxes boxes;
    zt::records::Session session(zt::records::CurrentDataLocations());
    zt::ui::ShowApplicationErrors(boxes, nullptr, session.Load());
    int code = 0;
    {
        zt::ui::MainOptions options;
        options.SharperTitleOnAThread = true;
        zt::ui::Forms forms = zt::ui::CreateForms(session, std::move(options));
        zt::ui::ApplyStartRequest(*forms.main, commandLine.Start);
        forms.main->CentreOnScreen();
        forms.main->StartView(commandLine.Window.ZoomPercent, commandLine.Window.FullScreen);
        zt::ui::DrawSurface* surface = forms.main->Controls().DXDraw;
        const auto drawn = [surface] { return !surface->BackSurface().isNull(); };
        // The icon's watch goes first, so it runs after the exit of a measurement.
        zt::ui::AfterFirstFrame(surface, drawn, [&forms] {
            zt::ui::InitApplicationIcon();
            forms.main->ReadGameOverAhead();
        });
#ifdef ZT_EXIT_AT_FIRST_FRAME
        // Only in bench/'s copy of the program, which times the way to here.
        zt::ui::ExitAtFirstFrame(surface, drawn);
#endif
        forms.main->show();
        // Frames run only while the program is active; ask for the focus at once.
        forms.main->activateWindow();
        // The window system gone, Qt ends the program with exit(): no box can show.
        const zt::ui::SaveAtExit lost([&forms, &session] {
            forms.main->FormDestroy();
            for (const std::string& failure : session.Save()) std::fprintf(stderr, "zantrope: %s\n", failure.c_str());
        });
        if (!zt::ui::SessionEnding()) code = QApplication::exec();
    }  // FormDestroy hands the board size back to the session
    // Settings, then the best-players tables, each failure in its own box.
    const std::vector<std::string> failures = session.Save();
    if (zt::ui::SessionEnding()) {
        for (const std::string& failure : failures) std::fprintf(stderr, "zantrope: %s\n", failure.c_str());
    } else {
        zt::ui::ShowApplicationErrors(boxes, nullptr, failures);
    }
    return code;
}
