// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QUrl>
#include <algorithm>

#include "photos/PhotoSet.h"
#include "records/Paths.h"

namespace zt::ui {

// Supplies the message box for errors and the dialog that opens a library or photos. Error text
// passes through ElideLongWords, so that a long path without spaces cannot stretch the box. The
// open dialog is built at the first Execute and kept for later ones; its selected filter decides
// whether the answer lands in fileName_ or photos_. PhotosFilter gives both the label shown and
// the text by which photo mode is recognised.
QString ElideLongWords(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        // Each pass takes a word and the whitespace after it, copying the whitespace unchanged so
        // line breaks survive. For "ab  cd" end is 2 and next is 4, where the second pass starts.
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString word = text.mid(start, end - start);
        // Cutting the middle keeps both the start of a path and the file name at its end.
        out += metrics.horizontalAdvance(word) > maxWidth ? metrics.elidedText(word, Qt::ElideMiddle, maxWidth) : word;
        qsizetype next = end;
        while (next < text.size() && text[next].isSpace()) ++next;
        out += text.mid(end, next - end);
        start = next;
    }
    return out;
}

std::unique_ptr<QMessageBox> QtMessageBoxes::MakeErrorBox(QWidget* parent, const QString& caption,
                                                          const QString& text) {
    // Created without text, since the words are measured in the box's own font.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent);
    // A screen 1920 wide allows words of 960; one under 400 wide still allows 200, and without a
    // screen the limit is 400.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // Half the screen leaves room for the icon, the margins and the frame.
    const int maxWidth = screen != nullptr ? std::max(200, screen->availableGeometry().width() / 2) : 400;
    box->setText(ElideLongWords(text, box->fontMetrics(), maxWidth));
    return box;
}

void QtMessageBoxes::ShowError(QWidget* parent, const QString& caption, const QString& text) {
    MakeErrorBox(parent, caption, text)->exec();
}

void QtMessageBoxes::ShowInfo(QWidget* parent, const QString& caption, const QString& text) {
    const std::unique_ptr<QMessageBox> box = MakeErrorBox(parent, caption, text);
    box->setIcon(QMessageBox::Information);
    box->exec();
}

QtOpenFileDialog::QtOpenFileDialog() = default;
QtOpenFileDialog::~QtOpenFileDialog() = default;

QStringList QtOpenFileDialog::NameFilters() {
    return {QCoreApplication::translate("zt::ui::QtOpenFileDialog", "Библиотека картинок (*.dxg)"), PhotosFilter(),
            QCoreApplication::translate("zt::ui::QtOpenFileDialog", "Все файлы (*)")};
}

QString QtOpenFileDialog::PhotosFilter() {
    QStringList patterns;
    // The dialog matches names ignoring case: *.jpg shows IMG_1.JPG too.
    for (const QString& e : photos::PictureExtensions()) patterns << u'*' + e;
    return QCoreApplication::translate("zt::ui::QtOpenFileDialog", "Фотографии: папка или картинки (%1)")
        .arg(patterns.join(u' '));
}

namespace {

// The type the dialog shows for a library. The system's name for *.dxg comes
// only with the package's MIME type; without it another format claims it.
class LibraryTypeName : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isFile() && info.suffix().compare(QtOpenFileDialog::DefaultSuffix(), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("zt::ui::QtOpenFileDialog", "Библиотека картинок");
        return QFileIconProvider::type(info);
    }
};

// Under the photos filter a folder chosen is the answer, not a place to go
// into, and several pictures may be chosen; the other filters open one file
// as they always did.
// A library's twin of twice the pixels is read with its library, never on
// its own: the list leaves it out.
class WithoutTwins : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QString name = sourceModel()->index(row, 0, parent).data().toString();
        return !name.endsWith(QStringLiteral("@2x.dxg"), Qt::CaseInsensitive);
    }
};

class LibraryOrPhotosDialog : public QFileDialog {
public:
    explicit LibraryOrPhotosDialog(QWidget* parent) : QFileDialog(parent) {
        setIconProvider(&typeNames_);
        setOption(QFileDialog::DontUseNativeDialog);
        setProxyModel(new WithoutTwins(this));
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
            const bool photos = filter == QtOpenFileDialog::PhotosFilter();
            setFileMode(photos ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
            setDefaultSuffix(photos ? QString() : QtOpenFileDialog::DefaultSuffix());
        });
    }
    bool PhotosChosen() const { return selectedNameFilter() == QtOpenFileDialog::PhotosFilter(); }
    void accept() override {
        if (PhotosChosen()) {
            const QStringList files = selectedFiles();
            if (files.size() == 1 && QFileInfo(files.front()).isDir()) {
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    LibraryTypeName typeNames_;
};

}  // namespace

std::unique_ptr<QFileDialog> QtOpenFileDialog::MakeDialog(QWidget* parent) {
    auto dialog = std::make_unique<LibraryOrPhotosDialog>(parent);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);  // a missing file is reported by the load
    dialog->setDefaultSuffix(DefaultSuffix());
    dialog->setNameFilters(NameFilters());
    dialog->selectNameFilter(NameFilters().front());
    // The computer, home, the bundled sets and the player's own: set afresh
    // each time, as Qt keeps the places of earlier runs in its own settings.
    QList<QUrl> places{QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QDir::homePath())};
    for (const QString& folder : {QFileInfo(QString::fromStdString(records::BundledLibraryPath())).absolutePath(),
                                  QString::fromStdString(records::DataFolder())}) {
        const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(folder));
        if (QFileInfo(folder).isDir() && !places.contains(url)) places << url;
    }
    dialog->setSidebarUrls(places);
    return dialog;
}

bool QtOpenFileDialog::Execute(QWidget* parent) {
    if (!dialog_) dialog_ = MakeDialog(parent);
    // After photos, the names typed for them go too.
    if (!fileName_.isEmpty() || !photos_.isEmpty()) dialog_->selectFile(fileName_);
    photos_.clear();
    if (dialog_->exec() != QDialog::Accepted) return false;
    const QStringList files = dialog_->selectedFiles();
    if (files.isEmpty()) return false;
    if (static_cast<LibraryOrPhotosDialog*>(dialog_.get())->PhotosChosen()) {
        photos_ = files;
        return true;
    }
    fileName_ = files.front();
    return true;
}

}  // namespace zt::ui
