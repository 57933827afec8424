// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace zt::ui {
namespace {

// Lays out a dialog listing the keyboard shortcuts in two columns, the key in bold on the left and
// its effect on the right. The constructor walks one table, moving y down a row at a time, and
// puts the OK button below the last row. The size of the sheet is worked out from the same
// constants before the rows exist, so the two calculations have to agree.
constexpr int kMargin = 12;
constexpr int kKeyWidth = 150;
constexpr int kWhatWidth = 270;
constexpr int kRowPitch = 17;

// A comma separates key strokes, so "Shift+F1, Ctrl+?" is parsed as one sequence of two strokes
// and written back with both.
QString Keys(const char* portable) {
    return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

}  // namespace

// 13 is the number of entries in rows: 36 + 13 * 17 gives 257 pixels plus the button, so a new row
// needs it raised too.
KeysSheet::KeysSheet(QWidget* parent)
    : DialogForm(tr("Клавиши"), kMargin * 3 + kKeyWidth + kWhatWidth, kMargin * 3 + 13 * kRowPitch + kButtonHeight,
                 parent) {
    // Keys named as the desktop names them in the language ("Strg+N").
    const std::pair<QString, QString> rows[] = {
        {tr("Стрелки, Home, End"), tr("выбрать плитку")},
        {tr("Пробел, Enter"), tr("открыть плитку; на заставке - новая игра")},
        {Keys("F2"), tr("новая игра")},
        {Keys("Ctrl+N"), tr("новая игра сразу, даже во время игры")},
        {Keys("T"), tr("показать или скрыть время игры")},
        {Keys("M"), tr("включить или выключить звук")},
        {tr("Ctrl+Плюс, Ctrl+Минус"), tr("крупнее, мельче")},
        {Keys("Ctrl+0"), tr("обычный размер")},
        {Keys("F11"), tr("во весь экран и обратно (и Escape)")},
        {Keys("F10"), tr("меню")},
        {Keys("F1"), tr("правила игры")},
        {Keys("Shift+F1, Ctrl+?"), tr("этот список клавиш")},
        {Keys("Ctrl+Q"), tr("выход")},
    };
    QFont bold = DialogFont();
    bold.setBold(true);
    int y = kMargin;
    for (const auto& [key, what] : rows) {
        auto* keyLabel = new QLabel(key, this);
        keyLabel->setFont(bold);
        keyLabel->setGeometry(kMargin, y, kKeyWidth, kRowPitch);
        auto* whatLabel = new QLabel(what, this);
        whatLabel->setGeometry(kMargin * 2 + kKeyWidth, y, kWhatWidth, kRowPitch);
        // Read as one line: the key, then what it does.
        keyLabel->setBuddy(whatLabel);
        whatLabel->setAccessibleName(key + QStringLiteral(": ") + what);
        y += kRowPitch;
    }
    OkButton = MakeOkButton(this, (width() - kButtonWidth) / 2, y + kMargin);
}

void KeysSheet::keyPressEvent(QKeyEvent* event) {
    // Plain Escape ends the dialog with mrOk, not with a cancel result; with a modifier held it
    // goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        done(mrOk);
        return;
    }
    DialogForm::keyPressEvent(event);
}

}  // namespace zt::ui
