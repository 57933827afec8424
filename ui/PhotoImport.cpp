// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PhotoImport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "photos/PhotoSet.h"
#include "records/Paths.h"
#include "ui/Prompts.h"

namespace zt::ui {
namespace {

struct Outcome {
    std::vector<std::pair<QString, QString>> failed;  // the picture as the player knows it, and why
    int faces = 0;                                    // pictures read
    bool stopped = false;
    std::string written;
    QString writeError;
};

// On the worker thread: everything but the dialog.
Outcome MakeSet(const QStringList& chosen, const std::string& output, int facesNeeded, std::atomic<std::size_t>& done,
                std::atomic<std::size_t>& total, const std::atomic<bool>& stop) {
    Outcome o;
    std::vector<photos::PhotoInput> inputs{photos::BuiltInBack()};
    if (chosen.size() == 1 && QFileInfo(chosen.front()).isDir()) {
        const std::string path = chosen.front().toStdString();
        photos::FolderPictures folder = photos::ListFolder(path);
        // The box names the folder once: its reason without the path in front.
        if (!folder.error.empty())
            o.failed.emplace_back(
                QFileInfo(chosen.front()).fileName(),
                QString::fromStdString(folder.error.starts_with(path + ": ") ? folder.error.substr(path.size() + 2)
                                                                             : folder.error));
        inputs.insert(inputs.end(), folder.pictures.begin(), folder.pictures.end());
    } else {
        for (const QString& file : chosen) inputs.push_back(photos::PictureFile(file.toStdString()));
    }
    total = inputs.size();
    std::vector<photos::PackedPhoto> read = photos::ReadPhotos(
        inputs, {}, [&](std::size_t count) { done = count; }, &stop);
    if (stop) {
        o.stopped = true;
        return o;
    }
    std::vector<photos::PhotoInput> good;
    std::vector<photos::PackedPhoto> goodPhotos;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!read[i].error.empty()) {
            o.failed.emplace_back(QFileInfo(QString::fromStdString(inputs[i].shown)).fileName(),
                                  QString::fromStdString(read[i].error));
            continue;
        }
        good.push_back(inputs[i]);
        goodPhotos.push_back(std::move(read[i]));
    }
    o.faces = static_cast<int>(good.size()) - 1;
    if (good.empty() || good.front().path != photos::BuiltInBack().path || o.faces < facesNeeded) return o;
    if (stop) {
        o.stopped = true;
        return o;
    }
    records::CreateParentFolders(output);
    photos::LibraryOutput file(output);
    std::string error;
    if (file.Open(error) && file.Commit(photos::SetLibrary(good, std::move(goodPhotos), {}), error))
        o.written = output;
    else
        o.writeError = QString::fromStdString(error);
    return o;
}

// The box: the pictures left out, and what came of the set.
QString Report(const Outcome& o, int facesNeeded) {
    QStringList lines;
    if (!o.failed.empty()) {
        lines << QCoreApplication::translate("zt::ui::PhotoImport", "Эти картинки не прочитаны:");
        constexpr std::size_t kShown = 15;
        for (std::size_t i = 0; i < o.failed.size() && i < kShown; ++i)
            lines << o.failed[i].first + QStringLiteral(": ") + o.failed[i].second;
        if (o.failed.size() > kShown)
            lines << QCoreApplication::translate("zt::ui::PhotoImport", "и ещё %1")
                         .arg(static_cast<qsizetype>(o.failed.size() - kShown));
        lines << QString();
    }
    if (!o.written.empty() && !o.failed.empty())
        lines << QCoreApplication::translate("zt::ui::PhotoImport", "Набор сделан из остальных: %1.").arg(o.faces);
    else if (o.faces < facesNeeded)
        lines << QCoreApplication::translate("zt::ui::PhotoImport",
                                             "Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.")
                     .arg(facesNeeded)
                     .arg(o.faces)
                     .arg(facesNeeded - o.faces);
    return lines.join(u'\n');
}

}  // namespace

std::string PhotoSetPath(const QStringList& chosen, const std::string& folder) {
    if (chosen.isEmpty()) return {};
    const QFileInfo first(chosen.front());
    QString name =
        chosen.size() == 1 && first.isDir() ? QFileInfo(first.absoluteFilePath()).fileName() : first.completeBaseName();
    if (name.isEmpty() || name.startsWith(u'.')) name = QStringLiteral("photos") + name;
    // Never over the bundled set, beside the program in a portable copy.
    std::string path = (std::filesystem::path(folder) / (name.toStdString() + ".dxg")).string();
    if (std::filesystem::path(path).filename() == records::kBundledLibraryName)
        path = (std::filesystem::path(folder) / (name.toStdString() + "-1.dxg")).string();
    return path;
}

std::string ImportPhotos(QWidget* parent, const QStringList& chosen, const std::string& folder, int facesNeeded,
                         MessageBoxes& messages) {
    const std::string output = PhotoSetPath(chosen, folder);
    std::atomic<std::size_t> done{0}, total{0};
    std::atomic<bool> stop{false}, finished{false};
    Outcome outcome;
    std::thread worker([&] {
        outcome = MakeSet(chosen, output, facesNeeded, done, total, stop);
        finished = true;
    });

    // The window's own timers keep running: frames go on while the set is made.
    QProgressDialog progress(QCoreApplication::translate("zt::ui::PhotoImport", "Картинки собираются в набор..."),
                             QCoreApplication::translate("zt::ui::PhotoImport", "Отмена"), 0, 0, parent);
    progress.setWindowTitle(QCoreApplication::translate("zt::ui::PhotoImport", "Картинки"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished) {
            loop.quit();
            return;
        }
        // Cancelled by its button, Escape or closing it alike.
        if (progress.wasCanceled() && !stop) {
            stop = true;
            progress.setLabelText(QCoreApplication::translate("zt::ui::PhotoImport", "Отмена..."));
        }
        if (const auto n = static_cast<int>(total.load()); n > 0) {
            progress.setMaximum(n);
            progress.setValue(static_cast<int>(done.load()));
        }
    });
    poll.start(30);
    loop.exec();
    worker.join();
    progress.close();

    if (outcome.stopped) return {};
    if (!outcome.writeError.isEmpty()) {
        messages.ShowError(parent, QCoreApplication::translate("zt::ui::PhotoImport", "Картинки"), outcome.writeError);
        return {};
    }
    if (const QString report = Report(outcome, facesNeeded); !report.isEmpty())
        messages.ShowError(parent, QCoreApplication::translate("zt::ui::PhotoImport", "Картинки"), report);
    return outcome.written;
}

}  // namespace zt::ui
