// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window for the screenshot programs: on a library and a board size
// of their choosing, with a clock they drive, a fixed deal and message boxes
// that only complain on stderr.
#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "game/Random.h"
#include "records/Session.h"
#include "ui/Application.h"
#include "ui/Main.h"

namespace zt::ui::testing {

inline void Settle(int rounds = 20) {
    for (int i = 0; i < rounds; ++i) QApplication::processEvents();
}

struct Complaints : MessageBoxes {
    void ShowError(QWidget*, const QString& caption, const QString& text) override {
        qWarning("message box: %s / %s", qPrintable(caption), qPrintable(text));
    }
};

class ShotWindow {
public:
    ShotWindow(const std::string& library, int width, int height) {
        const std::string ini = data_.filePath(QStringLiteral("Quorvel.ini")).toStdString();
        std::ofstream(ini) << "[Main]\nLibName=" << library << "\nWidth=" << width << "\nHeight=" << height << "\n";
        session_ = std::make_unique<records::Session>(ini, data_.filePath(QStringLiteral("Quorvel.cnf")).toStdString());
        session_->Load();
        MainOptions options;
        options.Now = [this] { return now_; };
        auto random = std::make_shared<game::Random>(7u);
        options.Random = [random](int n) { return (*random)(n); };
        options.Messages = std::make_shared<Complaints>();
        options.TimerEnabled = false;
        forms_ = CreateForms(*session_, options);
    }
    ShotWindow(const ShotWindow&) = delete;
    ShotWindow& operator=(const ShotWindow&) = delete;

    TfrmMain& Main() { return *forms_.main; }
    Forms& AllForms() { return forms_; }
    // One frame, ms after the last.
    void Frame(std::uint32_t ms) {
        now_ += ms;
        forms_.main->DXTimerTimer(1);
    }

private:
    QTemporaryDir data_;
    std::uint32_t now_ = 1000;
    std::unique_ptr<records::Session> session_;
    Forms forms_;
};

}  // namespace zt::ui::testing
