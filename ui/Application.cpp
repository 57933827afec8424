// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

#include "ui/Accessibility.h"
#include "ui/Dialogs.h"
#include "ui/PngResource.h"

namespace zt::ui {

// Turns start-up problems into error boxes, sets the application's name and icon, and builds and
// tears down the set of windows. Texts pass through WithFullStop before a box shows them, and an
// icon image that cannot be read is skipped. CreateForms installs the accessible interfaces first,
// then makes the dialogs and the main window that takes a reference to them, so teardown runs the
// other way round.
QString WithFullStop(const QString& message) {
    // A letter sorts after "." and gets the stop; ".", "!" and ")" do not, and an empty message
    // has no last character to test.
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

QString ShownProblem(const records::LoadProblem& problem) {
    const QString path = QString::fromStdString(problem.Path);
    if (problem.Kind == records::SettingsProblem::TooLarge) {
        return QCoreApplication::translate("zt::ui::Application",
                                           "Не удалось прочитать файл настроек %1: он больше 16 МБ")
            .arg(path);
    }
    return QCoreApplication::translate("zt::ui::Application", "Не удалось прочитать файл настроек %1").arg(path);
}

void ShowApplicationErrors(MessageBoxes& boxes, QWidget* parent, const std::vector<std::string>& messages) {
    for (const std::string& message : messages)
        boxes.ShowError(parent, QCoreApplication::applicationName(), WithFullStop(QString::fromStdString(message)));
}

void ShowApplicationErrors(MessageBoxes& boxes, QWidget* parent, const std::vector<records::LoadProblem>& problems) {
    for (const records::LoadProblem& problem : problems)
        boxes.ShowError(parent, QCoreApplication::applicationName(), WithFullStop(ShownProblem(problem)));
}

void InitApplicationTitle() { QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle)); }

void InitApplicationIcon() {
    QIcon icon;
    // Up to 64 pixels: the window system converts every size given at start,
    // and the larger ones cost more than all the rest (desktop menus take
    // the installed icon).
    for (const int size : {16, 24, 32, 48, 64}) {
        const QString path = QStringLiteral(":/art/icon-%1.png").arg(size);
        const QImage image = ReadPngResource(path);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

Forms::Forms() = default;
Forms::Forms(Forms&&) noexcept = default;
Forms& Forms::operator=(Forms&& other) noexcept {
    if (this != &other) {
        // The old window goes before the old dialogs it was given; moving member by member without
        // this would free the dialogs first.
        Destroy();
        dialogs = std::move(other.dialogs);
        main = std::move(other.main);
    }
    return *this;
}
Forms::~Forms() { Destroy(); }

void Forms::Destroy() {
    main.reset();
    dialogs.reset();
}

Forms CreateForms(records::Session& session, MainOptions options) {
    InstallAccessibility();
    Forms forms;
    forms.dialogs = std::make_unique<DialogSet>();
    // The window's reference is to the heap object, so it stays good when the Forms is moved to
    // the caller.
    forms.main = std::make_unique<TfrmMain>(session, *forms.dialogs, std::move(options));
    return forms;
}

}  // namespace zt::ui
