// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application around the main window: its name and icon, its error box
// and the six forms the program runs. The window itself is in Main.h.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "records/Session.h"
#include "ui/Main.h"
#include "ui/Prompts.h"

class QWidget;

namespace zt::ui {

class DialogSet;

// The desktop file name, the same as the installed desktop entry's.
inline constexpr const char* kApplicationId = "org.zantrope.Zantrope";
inline constexpr const char* kApplicationTitle = "Zantrope from Velmora team";

// The message with a full stop appended when its last character sorts after ".".
QString WithFullStop(const QString& message);
// A data file that could not be read at start, as the window tells it, in
// its language.
QString ShownProblem(const records::LoadProblem& problem);

// The application's error box: the message with its full stop, the
// application's title, the error icon; one box per message. The saves'
// messages are shown as they come, in English as the readers' are.
void ShowApplicationErrors(MessageBoxes& boxes, QWidget* parent, const std::vector<std::string>& messages);
void ShowApplicationErrors(MessageBoxes& boxes, QWidget* parent, const std::vector<records::LoadProblem>& problems);

// Application-wide settings made once per program: the title at start, the
// icon once the first frame is on screen (its sizes cost about 2 ms that the
// first frame need not wait for).
void InitApplicationTitle();
void InitApplicationIcon();

// The six forms: frmMain (its creation runs FormCreate) and the five dialogs,
// made when first wanted (dialogs->Get()). Destroying the set destroys
// frmMain first.
struct Forms {
    std::unique_ptr<DialogSet> dialogs;
    std::unique_ptr<TfrmMain> main;

    Forms();
    Forms(Forms&&) noexcept;
    Forms& operator=(Forms&&) noexcept;
    ~Forms();
    void Destroy();
};
Forms CreateForms(records::Session& session, MainOptions options = {});

}  // namespace zt::ui
