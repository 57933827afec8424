// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's message boxes and its open-file dialog, behind small
// interfaces so tests can answer them without a modal loop.
#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

namespace zt::ui {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with the error icon and an OK button.
    virtual void ShowError(QWidget* parent, const QString& caption, const QString& text) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;
};

// OpenDialog1: lives as long as the window, so it reopens on the last file.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    // True when the user confirmed a file; FileName() is then its full path.
    virtual bool Execute(QWidget* parent) = 0;
    virtual QString FileName() const = 0;
};

class QtOpenFileDialog : public OpenFileDialog {
public:
    QtOpenFileDialog();
    ~QtOpenFileDialog() override;
    bool Execute(QWidget* parent) override;
    QString FileName() const override { return fileName_; }

    static QString DefaultSuffix() { return QStringLiteral("dxg"); }
    // Picture libraries first, then every file.
    static QStringList NameFilters();

private:
    std::unique_ptr<QFileDialog> dialog_;
    QString fileName_;
};

}  // namespace zt::ui
