// SPDX-License-Identifier: GPL-3.0-or-later
// The effects on a real sound server of the test's own.
#include <QtTest>
#include <chrono>

#include <QTemporaryDir>
#include <fstream>

#include "game/Random.h"
#include "records/Session.h"
#include "tests/game/CellCentre.h"
#include "tests/ui/SoundServer.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/Main.h"
#include "ui/Sound.h"
#include "ui/surface/DrawSurface.h"

using namespace zt;

// Judges sound by recording it: each of the first two slots starts its own SoundServer, plays
// through the game's code and takes the highest absolute 16-bit sample of what the sink's monitor
// gave back. The server comes first because its constructor sets PULSE_SERVER and PULSE_SINK for
// the whole process; both slots skip if it did not come up. The last slot needs no server and
// checks only the time taken.
class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void AnEffectIsHeardOnTheServer() {
        test::SoundServer server;
        if (!server.Running()) QSKIP("no sound server to test with (pulseaudio, parec)");
        server.StartRecording();
        {
            // The output is destroyed at the end of this block, so the 600 ms wait inside it gives
            // the effect time to play first.
            ui::SoundOutput output;
            output.Play(sounds::Effect::PairFound);
            QThread::msleep(600);
        }
        // An empty recording peaks at 0, so a recorder that failed to start fails here too.
        QVERIFY(test::SoundServer::Peak(server.StopRecording()) > 3000);
    }

    // The real window on the test's server: a tile turned is heard once M
    // has turned sound on, and nothing before.
    void ATileTurnIsHeardWithSoundOnAndSilenceWithItOff() {
        test::SoundServer server;
        if (!server.Running()) QSKIP("no sound server to test with (pulseaudio, parec)");
        QTemporaryDir dir;
        const std::string library = dir.filePath("tiles.dxg").toStdString();
        zt::testing::WriteTestLibrary(library, 12);
        std::ofstream(dir.filePath("Quorvel.ini").toStdString())
            << "[Main]\nLibName=" << library << "\nWidth=4\nHeight=4\n";
        records::Session session(dir.filePath("Quorvel.ini").toStdString(), dir.filePath("Quorvel.cnf").toStdString());
        session.Load();
        std::uint32_t now = 1000;
        ui::MainOptions options;
        // Holds a reference to now, which must outlive the forms; time moves only when frame()
        // adds to it.
        options.Now = [&now] { return now; };
        auto random = std::make_shared<game::Random>(7u);
        options.Random = [random](int n) { return (*random)(n); };
        options.Messages = std::make_shared<zt::testing::RecordedMessages>();
        options.OpenDialog = std::make_shared<zt::testing::AnsweringOpenDialog>();
        options.TimerEnabled = false;
        ui::Forms forms = ui::CreateForms(session, std::move(options));
        ui::TfrmMain& main = *forms.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const auto frame = [&](std::uint32_t ms) {
            now += ms;
            main.DXTimerTimer(1);
        };
        const auto turn = [&](int col, int row) {
            const game::testing::Point at = game::testing::CellCentre(main.BoardState().Layout(), col, row);
            QTest::mouseClick(main.Controls().DXDraw, Qt::LeftButton, Qt::NoModifier, QPoint(at.X, at.Y));
            frame(700);
        };
        QTest::keyClick(&main, Qt::Key_F2);
        // One long step takes the new game past its opening fade, so the clicks below land on a
        // board in play.
        frame(4100);

        server.StartRecording();
        turn(1, 1);
        QThread::msleep(400);
        const int off = test::SoundServer::Peak(server.StopRecording());

        QTest::keyClick(&main, Qt::Key_M);
        server.StartRecording();
        // The tile at 1, 1 is already turned, so this recording needs another one.
        turn(2, 1);
        QThread::msleep(400);
        const int on = test::SoundServer::Peak(server.StopRecording());
        // The checks below return from the slot on failure, so the forms are destroyed before
        // them.
        forms.Destroy();
        QCOMPARE(off, 0);
        QVERIFY2(on > 3000, QByteArray::number(on));
    }

    void NoLibraryOrNoServerIsSilenceAtOnce() {
        qputenv("PULSE_SERVER", "unix:/nonexistent/zantrope-test-socket");
        // The first name is PulseAudio's client library, left to face a socket that does not
        // exist; the second cannot be loaded at all.
        for (const char* library : {"libpulse-simple.so.0", "libzantrope-no-such-library.so.0"}) {
            const auto start = std::chrono::steady_clock::now();
            {
                // The inner block puts the destructor inside the measured time, along with the
                // constructor and the 50 plays.
                ui::SoundOutput output(library);
                for (int i = 0; i < 50; ++i) output.Play(sounds::Effect::TileTurn);
            }
            // Not a timing goal: a hang would be seconds to minutes.
            QVERIFY2(std::chrono::steady_clock::now() - start < std::chrono::seconds(10), library);
        }
        qunsetenv("PULSE_SERVER");
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
