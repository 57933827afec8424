// SPDX-License-Identifier: GPL-3.0-or-later
// The effects on a real sound server of the test's own.
#include <QtTest>
#include <chrono>

#include "tests/ui/SoundServer.h"
#include "ui/Sound.h"

using namespace zt;

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void AnEffectIsHeardOnTheServer() {
        test::SoundServer server;
        if (!server.Running()) QSKIP("no sound server to test with (pulseaudio, parec)");
        server.StartRecording();
        {
            ui::SoundOutput output;
            output.Play(sounds::Effect::PairFound);
            QThread::msleep(600);
        }
        const auto recorded = server.StopRecording();
        qInfo() << recorded.size() << test::SoundServer::Peak(recorded);
        QVERIFY(test::SoundServer::Peak(recorded) > 3000);
    }

    void NoLibraryOrNoServerIsSilenceAtOnce() {
        qputenv("PULSE_SERVER", "unix:/nonexistent/zantrope-test-socket");
        for (const char* library : {"libpulse-simple.so.0", "libzantrope-no-such-library.so.0"}) {
            const auto start = std::chrono::steady_clock::now();
            {
                ui::SoundOutput output(library);
                for (int i = 0; i < 50; ++i) output.Play(sounds::Effect::TileTurn);
            }
            // Not a timing goal: a hang would be seconds to minutes.
            QVERIFY2(std::chrono::steady_clock::now() - start < std::chrono::seconds(10), library);
        }
        qunsetenv("PULSE_SERVER");
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "SoundTest.moc"
