#pragma once
// What the five dialogs share: the fixed dialog frame, the modal results,
// the 8-point face font and the OK and Cancel buttons.
#include <QDialog>
#include <QFont>

class QLabel;
class QPushButton;

namespace zt::ui {

enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// "MS Sans Serif" is rarely installed; fontconfig picks its stand-in.
QFont DialogFont(int points = 8);
// Fixed pitch, whatever the family resolves to.
QFont FixedFont(const QString& family, int points);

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

    // Text label at x,y with a fixed size, as the forms place them.
    static QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height);

protected:
    // OK: caption "OK", check-mark glyph, the default button.
    QPushButton* MakeOkButton(QWidget* parent, int x, int y);
    // Cancel: cross glyph, pressed by Escape.
    QPushButton* MakeCancelButton(QWidget* parent, int x, int y, const QString& caption);

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CentreOnScreen();
    bool hasCancel_ = false;
};

}  // namespace zt::ui
