// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-line edits as screen readers see them, with text units that always
// come back. Qt 6.4's own interface loops for ever when a screen reader asks
// for the word or sentence at the end of the text (Orca does on Ctrl+Left
// and Ctrl+Right), which froze the game in the winner's name dialog.
#include <QAccessible>
#include <QDBusVirtualObject>
#include <QString>

namespace zt::ui {

// A unit of text: [Start, End), or -1 and -1 for none.
struct TextSpan {
    int Start = -1;
    int End = -1;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

enum class TextSide { Before, At, After };

// The unit of kind boundary that holds offset (At), or the one just before
// or after it, in a text of one line. Offsets outside 0 .. length give none;
// at the end the last unit counts as the one there, so a reader at the end
// of a word still hears it. Words and the blanks between them are units of
// their own.
TextSpan TextUnit(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side);

// The interface of a QLineEdit, reading through TextUnit; nullptr for any
// other object (InstallAccessibility installs it).
QAccessibleInterface* LineEditAccessibleFactory(const QString& className, QObject* object);
// Puts a TextRangeGuard before Qt's accessibility bus adaptor once a screen
// reader turns accessibility on (InstallAccessibility calls it once).
void InstallTextRangeGuard();

// Qt's adaptor on the accessibility bus answers GetRangeExtents by asking
// for the rectangle of every offset from start to end, end included: for a
// range of -2^31 to 2^31 - 1 that count never ends, and the game hangs. The
// guard stands in for the adaptor at its path and hands it every message,
// with a text range clamped to the text first.
class TextRangeGuard final : public QDBusVirtualObject {
public:
    TextRangeGuard(QDBusVirtualObject* adaptor, QObject* parent);
    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusVirtualObject* adaptor_;
};

}  // namespace zt::ui
