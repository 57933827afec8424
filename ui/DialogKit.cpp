// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogKit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace zt::ui {

// Adding 36, half the divisor, rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11,
// where plain integer division would give 10.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

QFont DialogFont(int points) {
    LoadBundledFonts();
    QFont font(QString::fromLatin1(kSansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PointsToPixels(points));
    return font;
}

QFont FixedFont(int points) {
    LoadBundledFonts();
    QFont font(QString::fromLatin1(kMonoFamily));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(PointsToPixels(points));
    return font;
}

DialogForm::DialogForm(const QString& caption, int clientWidth, int clientHeight, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(caption);
    setFont(DialogFont());
    setFixedSize(clientWidth, clientHeight);
    setModal(true);
}

int DialogForm::ShowModal() {
    // The constructor has already fixed the size, so the centre can be worked out before exec()
    // shows the dialog.
    CentreOnScreen();
    return exec();
}

void DialogForm::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // With an available area of 1920 x 1040 at the origin the centre is (959, 519), so a 400 x 300
    // dialog moves to (759, 369).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

QLabel* DialogForm::MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, width, height);
    // The width given becomes the least width at each showing; the height stays as set here.
    AutoSize(label, width);
    return label;
}

QLabel* DialogForm::MakeTitleLabel(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont title = DialogFont(10);
    title.setBold(true);
    label->setFont(title);
    return label;
}

QPushButton* DialogForm::MakeOkButton(QWidget* parent, int x, int y) {
    auto* button = new QPushButton(QStringLiteral("OK"), parent);
    glyphs_.emplace_back(button, QStyle::SP_DialogOkButton);
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
    button->setDefault(true);
    // done() ends the exec() in ShowModal, which returns this code.
    connect(button, &QPushButton::clicked, this, [this] { done(mrOk); });
    return button;
}

QPushButton* DialogForm::MakeCancelButton(QWidget* parent, int x, int y, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    glyphs_.emplace_back(button, QStyle::SP_DialogCancelButton);
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
    // From now on keyPressEvent hands Escape to QDialog, which calls reject().
    hasCancel_ = true;
    connect(button, &QPushButton::clicked, this, [this] { done(mrCancel); });
    return button;
}

// QDialog's own reject() would finish with 0, which is mrNone here; the override makes the close
// button and Escape report mrCancel.
void DialogForm::reject() { done(mrCancel); }

void DialogForm::AutoSize(QLabel* label, int width) { autoSized_.push_back({label, width, -1}); }

void DialogForm::AutoSizeLeftward(QLabel* label, int width) {
    autoSized_.push_back({label, width, label->x() + width});
}

void DialogForm::KeepAfter(QWidget* follower, QLabel* leader, int gap) {
    followers_.push_back({follower, leader, gap, follower->x()});
}

void DialogForm::showEvent(QShowEvent* event) {
    for (const Sized& sized : autoSized_) {
        sized.label->resize(std::max(sized.width, sized.label->sizeHint().width()), sized.label->height());
        if (sized.right >= 0) sized.label->move(sized.right - sized.label->width(), sized.label->y());
    }
    for (const Follower& f : followers_)
        f.follower->move(std::max(f.x, f.leader->geometry().right() + 1 + f.gap), f.follower->y());
    for (const auto& [button, glyph] : glyphs_) button->setIcon(style()->standardIcon(glyph));
    glyphs_.clear();
    QDialog::showEvent(event);
}

void DialogForm::keyPressEvent(QKeyEvent* event) {
    // Escape belongs to a Cancel button; a dialog without one ignores it,
    // unless it has nothing to ask.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !hasCancel_) {
        event->accept();
        if (escapeCloses_) done(mrOk);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zt::ui
