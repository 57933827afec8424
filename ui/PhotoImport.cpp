// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PhotoImport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "files/FileNames.h"
#include "photos/PhotoSet.h"
#include "records/Paths.h"
#include "ui/PhotoReasons.h"
#include "ui/Prompts.h"

namespace zt::ui {
namespace {

// What the worker thread hands back. MakeSet fills it, and ImportPhotos reads it only after
// joining that thread, so its plain fields need no lock. Stopped, Written and WriteError tell the
// endings apart; with none of them set no library was made, and Report explains that from Failed
// and Faces.
struct Outcome {
    std::vector<std::pair<QString, QString>> Failed;  // the picture as the player knows it, and why
    int Faces = 0;                                    // pictures read
    // Faces players will hardly tell apart: the later, the earlier.
    std::vector<std::pair<QString, QString>> Alike;
    bool Stopped = false;
    std::string Written;
    QString WriteError;
};

// On the worker thread: everything but the dialog.
Outcome MakeSet(const QStringList& chosen, const std::string& output, int facesNeeded, std::atomic<std::size_t>& done,
                std::atomic<std::size_t>& total, const std::atomic<bool>& stop) {
    Outcome o;
    photos::PackJob job;
    job.Output = output;
    // The back goes in first, so input 0 is not one of the player's pictures and PackPhotos'
    // indexes are shifted against `chosen`: names must be looked up in job.Inputs. It counts in
    // the progress too, so 36 photos give a total of 37.
    job.Inputs.push_back(photos::BuiltInBack());
    // Only a folder chosen alone is listed; with two or more entries each one is taken as a
    // picture file.
    if (chosen.size() == 1 && QFileInfo(chosen.front()).isDir()) {
        const photos::FolderPictures folder = photos::ListFolder(chosen.front().toStdString());
        // A folder problem is noted under the folder's name but does not end the work: whatever
        // pictures were listed still go to the packer.
        if (folder.Problem != photos::FolderProblem::None)
            o.Failed.emplace_back(QFileInfo(chosen.front()).fileName(),
                                  QString::fromStdString(photos::FolderProblemText(folder)));
        job.Inputs.insert(job.Inputs.end(), folder.Pictures.begin(), folder.Pictures.end());
    } else {
        for (const QString& file : chosen) job.Inputs.push_back(photos::PictureFile(file.toStdString()));
    }
    total = job.Inputs.size();
    job.Unreadable = photos::UnreadablePictures::LeaveOut;
    // Clamped before the cast, since a negative int would turn into an enormous size_t that no set
    // could reach.
    job.LeastFaces = static_cast<std::size_t>(std::max(facesNeeded, 0));
    // The job keeps references to the caller's counters and stop flag, which live in ImportPhotos'
    // frame; the join there keeps them alive long enough.
    job.Progress = [&](std::size_t count) { done = count; };
    job.Stop = &stop;
    job.CompareFaces = true;
    records::CreateParentFolders(output);
    const photos::PackResult r = photos::PackPhotos(job);
    const auto shown = [&job](std::size_t i) {
        return QFileInfo(QString::fromStdString(job.Inputs[i].Shown)).fileName();
    };
    // Identical and merely similar pairs share one list, the identical ones first, so they are the
    // last to be cut when Report shortens it.
    for (const auto& [later, earlier] : r.SameFaces) o.Alike.emplace_back(shown(later), shown(earlier));
    for (const photos::Alike& a : r.AlikeFaces) o.Alike.emplace_back(shown(a.Later), shown(a.Earlier));
    for (const auto& [i, why] : r.Failed)
        o.Failed.emplace_back(QFileInfo(QString::fromStdString(job.Inputs[i].Shown)).fileName(),
                              QString::fromStdString(why));
    o.Faces = static_cast<int>(r.Faces);
    switch (r.End) {
        case photos::PackEnd::Written: o.Written = output; break;
        case photos::PackEnd::Stopped: o.Stopped = true; break;
        case photos::PackEnd::CannotWrite: o.WriteError = QString::fromStdString(r.WriteError); break;
        case photos::PackEnd::OutputRefused:
            // Something of the set's name in the data folder that is not a set:
            // the player can only move it away or make the set under another name.
            o.WriteError =
                (r.Refused == photos::OutputRefusal::IsAFolder
                     ? QCoreApplication::translate("zt::ui::PhotoImport",
                                                   "Набор нельзя сохранить: %1 — это папка. Переместите или "
                                                   "переименуйте её либо выберите фотографии с другим именем.")
                     : QCoreApplication::translate("zt::ui::PhotoImport",
                                                   "Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен "
                                                   "как есть. Переместите или переименуйте его либо выберите "
                                                   "фотографии с другим именем."))
                    .arg(QString::fromStdString(output));
            break;
        // Neither ending sets Written or WriteError, so the player is told through Report's list
        // of failures and its count of missing pictures.
        case photos::PackEnd::Unreadable:
        case photos::PackEnd::TooFewFaces: break;
    }
    return o;
}

// The box: the pictures left out, and what came of the set.
QString Report(const Outcome& o, int facesNeeded) {
    QStringList lines;
    if (!o.Failed.empty()) {
        lines << QCoreApplication::translate("zt::ui::PhotoImport", "Эти картинки не прочитаны:");
        constexpr std::size_t kShown = 15;
        for (std::size_t i = 0; i < o.Failed.size() && i < kShown; ++i)
            lines << o.Failed[i].first + QStringLiteral(": ") + ShownPhotoReason(o.Failed[i].second);
        // With 20 failures, 15 are named and this line says 5 more.
        if (o.Failed.size() > kShown)
            lines << QCoreApplication::translate("zt::ui::PhotoImport", "и ещё %1")
                         .arg(static_cast<qsizetype>(o.Failed.size() - kShown));
        lines << QString();
    }
    // Look-alikes matter only in a set that can be played, so they go unmentioned when none was
    // written.
    if (!o.Written.empty() && !o.Alike.empty()) {
        lines << QCoreApplication::translate("zt::ui::PhotoImport",
                                             "Эти картинки почти одинаковы, на поле их трудно различить:");
        constexpr std::size_t kShown = 10;
        for (std::size_t i = 0; i < o.Alike.size() && i < kShown; ++i)
            lines << o.Alike[i].first + QStringLiteral(" ≈ ") + o.Alike[i].second;
        if (o.Alike.size() > kShown)
            lines << QCoreApplication::translate("zt::ui::PhotoImport", "и ещё %1")
                         .arg(static_cast<qsizetype>(o.Alike.size() - kShown));
        lines << QString();
    }
    if (!o.Written.empty() && !o.Failed.empty())
        lines << QCoreApplication::translate("zt::ui::PhotoImport", "Набор сделан из остальных: %1.").arg(o.Faces);
    else if (!o.Written.empty())
        lines << QCoreApplication::translate("zt::ui::PhotoImport", "Набор готов, картинок в нём: %1.").arg(o.Faces);
    else if (o.Faces < facesNeeded)
        lines << QCoreApplication::translate("zt::ui::PhotoImport",
                                             "Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.")
                     .arg(facesNeeded)
                     .arg(o.Faces)
                     .arg(facesNeeded - o.Faces);
    // Empty when no line applied, which the caller takes as no box at all. For a board needing 18
    // pictures with 12 read, the last line asks for 6 more.
    return lines.join(u'\n');
}

}  // namespace

std::string PhotoSetPath(const QStringList& chosen, const std::string& folder) {
    if (chosen.isEmpty()) return {};
    const QFileInfo first(chosen.front());
    QString name =
        chosen.size() == 1 && first.isDir() ? QFileInfo(first.absoluteFilePath()).fileName() : first.completeBaseName();
    // An empty name becomes "photos", and a leading dot, which would make a hidden file, is
    // covered: ".trip" becomes "photos.trip".
    if (name.isEmpty() || name.startsWith(u'.')) name = QStringLiteral("photos") + name;
    // Never over the bundled set or its twin, beside the program in a
    // portable copy, in any case (file systems may fold it); nor under a
    // twin's name, which would be read as another set's twin.
    const QString bundled = QString::fromUtf8(records::kBundledLibraryName);
    const QString file = name + QStringLiteral(".dxg");
    if (file.compare(bundled, Qt::CaseInsensitive) == 0 ||
        file.compare(QString::fromStdString(files::TwiceNamed(bundled.toStdString())), Qt::CaseInsensitive) == 0 ||
        name.endsWith(QStringLiteral("@2x"), Qt::CaseInsensitive))
        name += QStringLiteral("-1");
    // The extension is appended, not replaced, because the name may hold dots itself: "a.b.jpg"
    // has the base name "a.b" and is saved as "a.b.dxg".
    return (std::filesystem::path(folder) / (name.toStdString() + ".dxg")).string();
}

std::string ImportPhotos(QWidget* parent, const QStringList& chosen, const std::string& folder, int facesNeeded,
                         MessageBoxes& messages) {
    const std::string output = PhotoSetPath(chosen, folder);
    std::atomic<std::size_t> done{0}, total{0};
    std::atomic<bool> stop{false}, finished{false};
    Outcome outcome;
    // The thread works on this function's locals by reference, so no path may leave before the
    // join below. `finished` is set last, once outcome is complete.
    std::thread worker([&] {
        outcome = MakeSet(chosen, output, facesNeeded, done, total, stop);
        finished = true;
    });

    // The window's own timers keep running: frames go on while the set is made.
    QProgressDialog progress(QCoreApplication::translate("zt::ui::PhotoImport", "Картинки собираются в набор..."),
                             QCoreApplication::translate("zt::ui::PhotoImport", "Отмена"), 0, 0, parent);
    progress.setWindowTitle(QCoreApplication::translate("zt::ui::PhotoImport", "Картинки"));
    // Blocks input to the parent window while the local event loop runs, so the player can't start
    // something else there meanwhile.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // The count may reach its maximum while the worker is still busy; without these two settings
    // the dialog would reset and hide itself then.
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
            // This only asks. The loop goes on until the worker ends, and if the set was already
            // written by then, it counts as made and is returned.
            stop = true;
            progress.setLabelText(QCoreApplication::translate("zt::ui::PhotoImport", "Отмена..."));
        }
        // The total stays 0 until the worker has gathered its inputs; until then the 0 to 0 range
        // shows a busy bar. The maximum is set before the value so that the value falls within
        // range.
        if (const auto n = static_cast<int>(total.load()); n > 0) {
            progress.setMaximum(n);
            progress.setValue(static_cast<int>(done.load()));
        }
    });
    // The worker never touches a widget; this timer, on the window's thread, carries its counters
    // to the dialog.
    poll.start(30);
    loop.exec();
    // Also when the loop was ended from outside (SIGTERM, a logout): the
    // session is over and the half-made set is not wanted.
    if (!finished) stop = true;
    // Needed before outcome is read, and because destroying a thread still joinable ends the
    // program.
    worker.join();
    progress.close();

    // A cancelled set returns without any box, even if some pictures had failed.
    if (outcome.Stopped) return {};
    // A failed write is reported alone; the unread pictures are not listed with it.
    if (!outcome.WriteError.isEmpty()) {
        messages.ShowError(parent, QCoreApplication::translate("zt::ui::PhotoImport", "Картинки"), outcome.WriteError);
        return {};
    }
    const QString caption = QCoreApplication::translate("zt::ui::PhotoImport", "Картинки");
    if (const QString report = Report(outcome, facesNeeded); !report.isEmpty()) {
        // A set made of every picture chosen is news, not an error.
        if (!outcome.Written.empty() && outcome.Failed.empty()) {
            messages.ShowInfo(parent, caption, report);
        } else {
            messages.ShowError(parent, caption, report);
        }
    }
    return outcome.Written;
}

}  // namespace zt::ui
