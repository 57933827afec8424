// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM while photos are made into a set (a logout, a shutdown): the
// import ends as Cancel ends it and writes nothing. Its own program, as the
// signal ends the session for good.
#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "game/Random.h"
#include "records/Session.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/Main.h"
#include "ui/SessionEnd.h"

using namespace zt;
using namespace zt::ui;

namespace {

class PhotoImportSignalTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuitOnSessionEnd(); }
    void SigtermStopsTheImportAndWritesNothing();
};

void PhotoImportSignalTest::SigtermStopsTheImportAndWritesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto path = [&](const QString& name) { return dir.filePath(name); };
    QDir(dir.path()).mkpath(QStringLiteral("Отпуск"));
    for (int i = 1; i <= 40; ++i) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 9, 200, 200));
        QVERIFY(image.save(path(QStringLiteral("Отпуск/%1.png").arg(i))));
    }
    const std::string tiles = path(QStringLiteral("tiles.dxg")).toStdString();
    zt::testing::WriteTestLibrary(tiles, 40);
    std::ofstream(path(QStringLiteral("Quorvel.ini")).toStdString())
        << "[Main]\nLibName=" << tiles << "\nWidth=4\nHeight=4\n";

    records::Session session(path(QStringLiteral("Quorvel.ini")).toStdString(),
                             path(QStringLiteral("Quorvel.cnf")).toStdString());
    session.Load();
    auto messages = std::make_shared<zt::testing::RecordedMessages>();
    auto open = std::make_shared<zt::testing::AnsweringOpenDialog>();
    open->photos = {path(QStringLiteral("Отпуск"))};
    MainOptions options;
    std::uint32_t now = 0;
    options.Now = [&now] { return now; };
    auto random = std::make_shared<game::Random>(7u);
    options.Random = [random](int n) { return (*random)(n); };
    options.Messages = messages;
    options.OpenDialog = open;
    options.TimerEnabled = false;
    options.PhotoSetsFolder = path(QStringLiteral("data")).toStdString();
    Forms forms = CreateForms(session, std::move(options));
    TfrmMain& main = *forms.main;
    main.show();

    // In the application's own loop, as in the game: the signal quits it
    // and every loop inside it, the import's too.
    QElapsedTimer sinceSignal;
    qint64 took = -1;
    QTimer::singleShot(0, &main, [&] {
        QTimer::singleShot(0, &main, [&] {
            sinceSignal.start();
            std::raise(SIGTERM);
        });
        main.Controls().mnuPictures->trigger();
        took = sinceSignal.elapsed();
    });
    QApplication::exec();
    qInfo("the import ended %lld ms after the signal", static_cast<long long>(took));
    QVERIFY(took >= 0);
    QVERIFY(SessionEnding());
    QVERIFY2(messages->boxes.isEmpty(), qPrintable(messages->boxes.join(u'\n')));
    // Neither the set nor its temporary file.
    QVERIFY(std::filesystem::is_empty(path(QStringLiteral("data")).toStdString()));
    QCOMPARE(main.Controls().TileImages->Count(), 40);
    QCOMPARE(session.CurrentSettings().LibName, tiles);
    forms.Destroy();
}

}  // namespace

QTEST_MAIN(PhotoImportSignalTest)
#include "PhotoImportSignalTest.moc"
