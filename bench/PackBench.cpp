// SPDX-License-Identifier: GPL-3.0-or-later
// dxgtool pack on 100 photos of 12 megapixels against decoding the same
// files with QImageReader alone. Goal: pack takes at most 1.3 times as long.
// The photos are generated on first use into a temporary folder (or into
// $ZT_BENCH_PHOTOS, kept there for later runs, e.g. to measure memory with
// /usr/bin/time -v dxgtool pack out.dxg "$ZT_BENCH_PHOTOS").
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "photos/Jpeg.h"
#include "tools/dxgtool/Dxgtool.h"
#include "tools/dxgtool/GuiApplication.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPhotos = 100;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

unsigned Workers() { return std::max(std::thread::hardware_concurrency(), 1u); }

template <typename F>
void OnAllCores(int count, F job) {
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i; (i = next.fetch_add(1)) < count;) job(i);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < Workers(); ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
}

// Something like a photo: a sky-to-ground gradient, soft shapes of many
// colours, fine detail and sensor noise, so the JPEGs are as large and as
// slow to decode as a camera's.
QImage Photo(int seed) {
    QRandomGenerator rng(static_cast<quint32>(seed) * 7919u + 1);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor::fromHsv(rng.bounded(360), 90, 230));
    sky.setColorAt(0.55, QColor::fromHsv(rng.bounded(360), 60, 200));
    sky.setColorAt(1, QColor::fromHsv(rng.bounded(360), 140, 90));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        QRadialGradient g(rng.bounded(kWidth), rng.bounded(kHeight), 100 + rng.bounded(700));
        g.setColorAt(0, QColor::fromHsv(rng.bounded(360), 80 + rng.bounded(170), 60 + rng.bounded(190), 220));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(g.center(), g.radius(), g.radius() * (0.5 + rng.generateDouble()));
    }
    p.setPen(QPen(QColor(30, 30, 30, 120), 3));
    for (int i = 0; i < 300; ++i) {  // branches, edges, text-like detail
        const QPointF a(rng.bounded(kWidth), rng.bounded(kHeight));
        p.drawLine(a, a + QPointF(rng.bounded(200) - 100, rng.bounded(200) - 100));
    }
    p.end();
    quint32 state = static_cast<quint32>(seed) | 1u;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            const int n = static_cast<int>(state & 15) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                          std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return image;
}

const std::vector<QString>& Photos() {
    static const std::vector<QString> files = [] {
        zt::dxgtool::EnsureGuiApplication();
        const char* keep = std::getenv("ZT_BENCH_PHOTOS");
        const fs::path dir = keep ? fs::path(keep) : fs::temp_directory_path() / "zt_pack_bench_photos";
        fs::create_directories(dir);
        std::vector<QString> paths;
        for (int i = 0; i < kPhotos; ++i)
            paths.push_back(QString::fromStdString((dir / ("IMG_" + std::to_string(1000 + i) + ".jpg")).string()));
        OnAllCores(kPhotos, [&](int i) {
            if (QImageReader(paths[static_cast<std::size_t>(i)]).size() == QSize(kWidth, kHeight)) return;
            QImageWriter writer(paths[static_cast<std::size_t>(i)], "jpeg");
            writer.setQuality(90);
            writer.write(Photo(i));
        });
        if (!keep) std::atexit([] { fs::remove_all(fs::temp_directory_path() / "zt_pack_bench_photos"); });
        return paths;
    }();
    return files;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each iteration: decode every photo with QImageReader on all cores; decode
// them one after another at 1/8 with libjpeg-turbo, as djpeg -scale 1/8
// does; then run the whole dxgtool pack of the folder. pack_over_eighth,
// the pack against the one-by-one reduced decoding, is the goal (at most 0.6).
void BM_PackAgainstDecode(benchmark::State& state) {
    const std::vector<QString>& photos = Photos();
    const std::string folder = fs::path(photos.front().toStdString()).parent_path().string();
    const std::string output = (fs::temp_directory_path() / "zt_pack_bench.dxg").string();
    double decode = 0, eighth = 0, pack = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::atomic<int> failed{0};
        OnAllCores(kPhotos, [&](int i) {
            QImageReader reader(photos[static_cast<std::size_t>(i)]);
            reader.setAutoTransform(true);
            if (reader.read().isNull()) ++failed;
        });
        decode += Seconds(t0);
        if (failed > 0) state.SkipWithError("a photo could not be decoded");

        t0 = std::chrono::steady_clock::now();
        for (const QString& photo : photos) {
            QFile file(photo);
            if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("a photo could not be opened");
            const zt::photos::JpegResult r = zt::photos::DecodeJpeg(file.readAll(), [](QSize upright, QString&) {
                return QSize((upright.width() + 7) / 8, (upright.height() + 7) / 8);
            });
            if (r.Image.isNull()) state.SkipWithError("a photo could not be decoded at 1/8");
        }
        eighth += Seconds(t0);

        t0 = std::chrono::steady_clock::now();
        std::ostringstream out, err;
        if (zt::dxgtool::RunDxgtool({"pack", output, folder}, out, err) != 0) state.SkipWithError(err.str().c_str());
        const double p = Seconds(t0);
        pack += p;
        state.SetIterationTime(p);
    }
    fs::remove(output);
    const auto n = static_cast<double>(state.iterations());
    state.counters["decode_s"] = decode / n;
    state.counters["pack_s"] = pack / n;
    state.counters["pack_over_decode"] = pack / decode;
    state.counters["eighth_one_by_one_s"] = eighth / n;
    state.counters["pack_over_eighth"] = pack / eighth;
}

BENCHMARK(BM_PackAgainstDecode)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
