// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound server of the test's own: a private socket, one null sink whose
// monitor the test records. Skips where the server or its recorder is missing.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zt::test {

class SoundServer {
public:
    SoundServer() {
        for (const char* tool : {"pulseaudio", "parec", "pacat", "pactl"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) return;
        const QString socket = dir_.filePath("native");
        QStringList env = QProcess::systemEnvironment();
        env << "XDG_RUNTIME_DIR=" + dir_.path() << "HOME=" + dir_.path();
        server_.setEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                                     "--load=module-null-sink sink_name=zt",
                                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        if (!server_.waitForStarted(5000)) return;
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QThread::msleep(50);
        if (!QFile::exists(socket)) return;
        address_ = "unix:" + socket;
        qputenv("PULSE_SERVER", address_.toUtf8());
        qputenv("PULSE_SINK", "zt");
        // An idle null sink runs in 2-second blocks; a silent stream of low
        // latency makes it run as a desktop's sink does, so what the game
        // writes is heard at once.
        keepAwake_.start("pacat", {"--server=" + address_, "--latency-msec=10", "--format=s16le", "--rate=48000",
                                   "--channels=1", "/dev/zero"});
        keepAwake_.waitForStarted(5000);
        for (int i = 0; i < 60 && SinkLatencyUs() > 100000; ++i) QThread::msleep(100);
    }
    ~SoundServer() {
        StopRecording();
        keepAwake_.kill();
        keepAwake_.waitForFinished(3000);
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_SINK");
        server_.kill();
        server_.waitForFinished(3000);
    }
    bool Running() const { return !address_.isEmpty(); }

    void StartRecording() {
        recorder_.start("parec", {"--server=" + address_, "-d", "zt.monitor", "--format=s16le", "--rate=48000",
                                  "--channels=1", "--latency-msec=10", dir_.filePath("rec.raw")});
        recorder_.waitForStarted(5000);
        QThread::msleep(200);  // the recording stream is up
    }
    // What the sink played since StartRecording.
    std::vector<std::int16_t> StopRecording() {
        if (recorder_.state() == QProcess::NotRunning) return {};
        QThread::msleep(300);  // the last block reaches the monitor
        // parec writes what it holds on an interrupt, not on a terminate.
        ::kill(static_cast<pid_t>(recorder_.processId()), SIGINT);
        recorder_.waitForFinished(3000);
        QFile file(dir_.filePath("rec.raw"));
        std::vector<std::int16_t> samples;
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            samples.resize(static_cast<std::size_t>(bytes.size()) / 2);
            std::copy_n(bytes.constData(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
        }
        file.remove();
        return samples;
    }

    static int Peak(const std::vector<std::int16_t>& samples) {
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
        return peak;
    }

private:
    long SinkLatencyUs() const {
        QProcess pactl;
        pactl.start("pactl", {"--server=" + address_, "list", "sinks"});
        pactl.waitForFinished(3000);
        const QString out = QString::fromUtf8(pactl.readAllStandardOutput());
        const qsizetype at = out.indexOf("Latency: ");
        return at < 0 ? 0 : out.mid(at + 9).section(' ', 0, 0).toLong();
    }

    QTemporaryDir dir_;
    QProcess server_;
    QProcess recorder_;
    QProcess keepAwake_;
    QString address_;
};

}  // namespace zt::test
