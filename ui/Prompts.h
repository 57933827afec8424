// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's message boxes and its open-file dialog, behind small
// interfaces so tests can answer them without a modal loop.
#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QFontMetrics;
class QMessageBox;
class QWidget;

namespace zt::ui {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with the error icon and an OK button.
    virtual void ShowError(QWidget* parent, const QString& caption, const QString& text) = 0;
    // The same for news that is no error; boxes that tell no difference show it as one.
    virtual void ShowInfo(QWidget* parent, const QString& caption, const QString& text) {
        ShowError(parent, caption, text);
    }
};

class QtMessageBoxes : public MessageBoxes {
public:
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;
    void ShowInfo(QWidget* parent, const QString& caption, const QString& text) override;
    // The box ShowError shows, made to fit the screen it opens on.
    static std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& caption, const QString& text);
};

// The text with every run of characters without a space that is wider than
// maxWidth (a long path) cut in its middle to fit, "…" in its place: a box
// shows both ends of a path, and its OK button stays on the screen. Only
// what a box shows is cut; the program keeps every name whole.
QString ElideLongWords(const QString& text, const QFontMetrics& metrics, int maxWidth);

// OpenDialog1: lives as long as the window, so it reopens on the last file.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    // True when the user confirmed a file; FileName() is then its full path,
    // or, when Photos() is not empty, the photos to make a set of.
    virtual bool Execute(QWidget* parent) = 0;
    virtual QString FileName() const = 0;
    // Chosen under the photos filter: one folder, or picture files.
    virtual QStringList Photos() const { return {}; }
};

class QtOpenFileDialog : public OpenFileDialog {
public:
    QtOpenFileDialog();
    ~QtOpenFileDialog() override;
    bool Execute(QWidget* parent) override;
    QString FileName() const override { return fileName_; }
    QStringList Photos() const override { return photos_; }

    static QString DefaultSuffix() { return QStringLiteral("dxg"); }
    // Picture libraries first, then photos (a folder or pictures), then every file.
    static QStringList NameFilters();
    static QString PhotosFilter();
    // The dialog Execute shows, as it first comes up.
    static std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent);

private:
    std::unique_ptr<QFileDialog> dialog_;
    QString fileName_;
    QStringList photos_;
};

}  // namespace zt::ui
