// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every text the windows show, one a line, in the language the game
// would choose for this environment and command line; LanguageProbeTest.cmake
// runs it under several locales and compares with texts/ru.txt and
// texts/en.txt.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "records/BestDialogs.h"
#include "records/Session.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Dialogs.h"
#include "ui/Main.h"

using namespace zt;

namespace {

// Writes one line of output per text: a line break inside the text comes out as a backslash and an
// n, so a two-line message still takes a single line and a line-by-line comparison stays in step.
// The UTF-8 bytes are a temporary that lives until printf returns.
void Print(const char* what, const QString& text) {
    std::printf("%s: %s\n", what, text.toUtf8().replace('\n', "\\n").constData());
}

// Takes the menu's direct actions only; an entry that opens a submenu would give its own text but
// not what lies inside it.
void PrintMenu(const QMenu* menu) {
    Print("menu", menu->title());
    for (const QAction* item : menu->actions())
        if (!item->isSeparator()) Print("item", item->text());
}

// The dialog's caption, then its controls' texts and names in the order made.
void PrintDialog(const QWidget& dialog) {
    Print("dialog", dialog.windowTitle());
    // The search goes down through all levels, so controls inside group boxes are reached too, and
    // hidden ones are not left out.
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->text().isEmpty())
            Print("label", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w);
            button != nullptr && !button->text().isEmpty())
            Print("button", button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(w); group != nullptr && !group->title().isEmpty())
            Print("group", group->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(w); edit != nullptr && !edit->text().isEmpty())
            Print("edit", edit->text());
        // Independent of the checks above: a button with both a text and an accessible name gives
        // two lines.
        if (!w->accessibleName().isEmpty()) Print("name", w->accessibleName());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Must come after the QApplication, which removes Qt's own options from argc and argv, and
    // before the forms are made, so that texts set while they are built are already in the chosen
    // language.
    ui::UseLanguage(ui::ReadCommandLine(argc, argv).StartLanguage());
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const auto path = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)).toStdString(); };

    // Both paths lie in the fresh, empty temporary directory, so the output does not depend on
    // settings or records left by an earlier run.
    records::Session session(path("Quorvel.ini"), path("Quorvel.cnf"));
    session.Load();
    // Shared with the forms through options; the pointers kept here let the code below set the
    // answers and read back the boxes.
    auto messages = std::make_shared<testing::RecordedMessages>();
    auto open = std::make_shared<testing::AnsweringOpenDialog>();
    ui::MainOptions options;
    options.Messages = messages;
    options.OpenDialog = open;
    options.TimerEnabled = false;
    options.BundledLibrary = path("none.dxg");
    ui::Forms forms = ui::CreateForms(session, options);
    ui::TfrmMain& main = *forms.main;
    const ui::MainControls controls = main.Controls();
    for (const QMenu* menu : {controls.mnuGame, controls.mnuSetup, controls.mnuHelp}) PrintMenu(menu);
    Print("status", QString::fromStdString(main.Frames().MovesText()));

    // The three message boxes of the pictures: no file, too few pictures, too
    // few for the board.
    open->answer = QString::fromStdString(path("missing.dxg"));
    // trigger() runs directly connected slots before it returns, with no event loop needed, so
    // each answer has to be set before its trigger.
    controls.mnuPictures->trigger();
    testing::WriteTestLibrary(path("one.dxg"), 1);
    open->answer = QString::fromStdString(path("one.dxg"));
    controls.mnuPictures->trigger();
    testing::WriteTestLibrary(path("five.dxg"), 5);
    open->answer = QString::fromStdString(path("five.dxg"));
    controls.mnuPictures->trigger();
    controls.mnuNew->trigger();
    for (const QString& box : messages->boxes) Print("box", box);

    ui::Dialogs& dialogs = forms.dialogs->Get();
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{
             &dialogs.frmSetup, &dialogs.frmName, &dialogs.frmBest, &dialogs.frmRules, &dialogs.frmAbout})
        PrintDialog(*dialog);
    for (const auto size : {records::BoardSize::Small, records::BoardSize::Medium, records::BoardSize::Large})
        Print("nomination", ui::TfrmBest::tr(ui::NominationText(size)));
    for (const QString& filter : ui::QtOpenFileDialog::NameFilters()) Print("filter", filter);

    // Qt's own: the open dialog, the buttons, the edits' context menu.
    Print("qt", QCoreApplication::translate("QFileDialog", "Look in:"));
    // translate() returns the source text when no installed translator has it, so without Qt's
    // translations this prints "qt: &Open", ampersand included.
    Print("qt", QCoreApplication::translate("QFileDialog", "&Open"));
    Print("qt", QCoreApplication::translate("QPlatformTheme", "Cancel"));
    Print("qt", QCoreApplication::translate("QLineEdit", "&Undo"));
    return 0;
}
