#include "ui/DialogKit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace zt::ui {

QFont DialogFont(int points) {
    // The layouts were made for that face's narrow metrics; the Helvetica
    // and Arial metric twins keep the texts inside their places.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                    QStringLiteral("Nimbus Mono PS"), QStringLiteral("DejaVu Sans Mono")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

QFont FixedFont(const QString& family, int points) {
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(points);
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
    CentreOnScreen();
    return exec();
}

void DialogForm::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

QLabel* DialogForm::MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // These labels size themselves to their text: the stand-in font may be
    // wider than the one the layout was made for.
    label->setGeometry(x, y, std::max(width, label->sizeHint().width()), height);
    return label;
}

QPushButton* DialogForm::MakeOkButton(QWidget* parent, int x, int y) {
    auto* button = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), parent);
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this] { done(mrOk); });
    return button;
}

QPushButton* DialogForm::MakeCancelButton(QWidget* parent, int x, int y, const QString& caption) {
    auto* button = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), caption, parent);
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
    hasCancel_ = true;
    connect(button, &QPushButton::clicked, this, [this] { done(mrCancel); });
    return button;
}

void DialogForm::reject() { done(mrCancel); }

void DialogForm::keyPressEvent(QKeyEvent* event) {
    // Escape belongs to a Cancel button; a dialog without one ignores it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !hasCancel_) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zt::ui
