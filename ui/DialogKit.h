// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the five dialogs share: the fixed dialog frame, the modal results,
// the 8-point face font and the OK and Cancel buttons.
#include <QDialog>
#include <QFont>
#include <QStyle>

#include <utility>
#include <vector>

class QLabel;
class QPushButton;

#include "ui/surface/Fonts.h"

namespace zt::ui {

enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Pixel height of a face at points on the 96 dpi desktop the layouts were
// made for (8 points is 11 pixels).
int PointsToPixels(int points);
// The dialogs' face at points, sized in pixels like their fixed rectangles.
QFont DialogFont(int points = 8);
// The best-players list's fixed-pitch face.
QFont FixedFont(int points);

inline constexpr int kButtonWidth = 105;
inline constexpr int kButtonHeight = 25;

// A fixed dialog frame with a close button only, centred on the screen when
// shown, hidden (not destroyed) between showings.
class DialogForm : public QDialog {
    Q_OBJECT
public:
    DialogForm(const QString& caption, int clientWidth, int clientHeight, QWidget* parent = nullptr);

    // Modal showing; mrOk or mrCancel (the close button gives mrCancel).
    int ShowModal();

    // Text label at x,y, as the forms place them; it grows to its text.
    QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height);
    // A dialog's heading: bold 10 points, centred in its fixed rectangle.
    QLabel* MakeTitleLabel(QWidget* parent, const QString& text, int x, int y, int width, int height);

protected:
    // label grows to its text (never below width) at every showing, as its
    // text may have changed meanwhile.
    void AutoSize(QLabel* label, int width);
    // The same growing to the left: its right edge stays where x + width put it.
    void AutoSizeLeftward(QLabel* label, int width);
    // After the labels have grown, follower stands at least gap pixels right
    // of leader, never left of where it was placed (texts longer than the
    // Russian ones push what follows them).
    void KeepAfter(QWidget* follower, QLabel* leader, int gap);

    // OK: caption "OK", check-mark glyph, the default button.
    QPushButton* MakeOkButton(QWidget* parent, int x, int y);
    // Cancel: cross glyph, pressed by Escape.
    QPushButton* MakeCancelButton(QWidget* parent, int x, int y, const QString& caption);

    // Escape closes as OK does, in a dialog that has only OK to give.
    void CloseOnEscape() { escapeCloses_ = true; }

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnScreen();
    bool hasCancel_ = false;
    bool escapeCloses_ = false;
    // The buttons' glyphs are read at the first showing, not when the forms
    // are made at start: reading them wakes every image format plugin.
    std::vector<std::pair<QPushButton*, QStyle::StandardPixmap>> glyphs_;
    // Measured at showing, not at start: measuring loads the faces.
    struct Sized {
        QLabel* label;
        int width;
        int right;  // the right edge kept, or -1 to keep the left one
    };
    std::vector<Sized> autoSized_;
    struct Follower {
        QWidget* follower;
        QLabel* leader;
        int gap;
        int x;  // where it was placed
    };
    std::vector<Follower> followers_;
};

}  // namespace zt::ui
