// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineEditAccessible.h"

#include "ui/SpinEdit.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>

namespace zt::ui {
namespace {

// The unit that holds offset, 0 <= offset <= length; none for a character
// at the very end, where there is none.
TextSpan UnitAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    if (length == 0) return {};
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
        case QAccessible::CharBoundary:
            // Callers recognise "no unit" by a negative Start.
            if (offset == length) return {};
            break;
        case QAccessible::WordBoundary: type = QTextBoundaryFinder::Word; break;
        case QAccessible::SentenceBoundary: type = QTextBoundaryFinder::Sentence; break;
        default: return {0, length};  // a line, a paragraph or no boundary: the whole one line
    }
    // At the very end a word or sentence is looked up from the last character: in "ab cd", offset
    // 5 is treated as 4 and gives the word from 3 to 5.
    const int at = offset == length ? length - 1 : offset;
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(at);
    // A position already on a boundary starts its own unit; stepping back from there would return
    // the unit before it.
    int start = finder.isAtBoundary() ? at : static_cast<int>(finder.toPreviousBoundary());
    if (start < 0) start = 0;
    // toPreviousBoundary has moved the finder, so the search for the end starts again from the
    // same character.
    finder.setPosition(at);
    int end = static_cast<int>(finder.toNextBoundary());
    // The finder returns -1 when no boundary follows; the unit then runs to the end of the text.
    if (end <= at) end = length;
    return {start, end};
}

// The edit of a SpinEdit reads as the spin button it is, with its value.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface,
                                 public QAccessibleValueInterface {
public:
    // Whether this is a spin button is decided once, from the direct parent of the edit. For a
    // plain edit spin_ is null, and role and interface_cast depend on that.
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText), spin_(qobject_cast<SpinEdit*>(edit->parentWidget())) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    QAccessible::Role role() const override {
        return spin_ != nullptr ? QAccessible::SpinBox : QAccessible::EditableText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Shown();
        QString s = QAccessibleWidget::text(t);
        // An edit without an accessible name is announced by its placeholder, so that it does not
        // go unnamed.
        if (t == QAccessible::Name && s.isEmpty()) s = Edit()->placeholderText();
        return s;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // Setting the value through accessibility respects read-only, which QLineEdit::setText by
        // itself does not.
        if (!Edit()->isReadOnly()) Edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.selectableText = true;
        // Any echo mode but Normal counts as a password, including the one that shows nothing at
        // all.
        s.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        return s;
    }
    // The result is a bare void pointer, so each cast must first pick the matching base: with
    // several bases their addresses differ. The value interface is offered only when spin_ is set,
    // and the value methods below rely on that, as they use spin_ without a check.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        if (type == QAccessible::ValueInterface && spin_ != nullptr)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, number 0; for any other number both offsets stay
        // 0.
        if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // With room for a single selection, adding one replaces the one there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        const int length = characterCount();
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        // An end before the start gives a negative length, which QLineEdit accepts as a selection
        // made backwards: 5 and 2 become start 5, length -3.
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString shown = Shown();
        const int length = static_cast<int>(shown.size());
        startOffset = std::clamp(startOffset, 0, length);
        // A negative end means the end of the text, so 2 and -1 on "hello" give "llo". An end
        // before the start gives an empty string.
        endOffset = std::clamp(endOffset < 0 ? length : endOffset, startOffset, length);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int offset) const override {
        const int length = characterCount();
        // The offset just past the last character is allowed: it is the place of the caret at the
        // end, and gets a rectangle one pixel wide.
        if (offset < 0 || offset > length) return {};
        const QRect inside = Edit()->contentsRect();
        const int y = inside.center().y();
        // QLineEdit keeps its layout private; its public hit test finds the
        // column where each offset begins, scrolling included. Columns grow
        // with offsets, so halving finds it in a dozen tests, and offsets
        // scrolled out of sight take two.
        const int first = Edit()->cursorPositionAt(QPoint(inside.left(), y));
        const int last = Edit()->cursorPositionAt(QPoint(inside.right(), y));
        auto left = [&](int target) {
            // first and last are the offsets at the two visible edges. Whatever is scrolled out
            // beyond them is pinned to the nearer edge without a search.
            if (target <= first) return inside.left();
            if (target > last) return inside.right();
            int low = inside.left(), high = inside.right();  // position at high >= target
            // Each round halves the range and keeps a fitting column at high, so low and high meet
            // on the leftmost column whose hit test reaches target. An inside 300 pixels wide
            // takes about nine rounds.
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (Edit()->cursorPositionAt(QPoint(middle, y)) >= target)
                    high = middle;
                else
                    low = middle + 1;
            }
            return low;
        };
        const int x0 = left(offset);
        // The width runs to where the next character begins, but is at least one pixel, so
        // characters pinned to the same edge still have a rectangle that is not empty.
        const int x1 = offset < length ? std::max(left(offset + 1), x0 + 1) : x0 + 1;
        const QRect local(x0, inside.top(), x1 - x0, inside.height());
        // Accessibility works in screen coordinates; only the corner needs mapping, as the size
        // stays the same.
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Edit()->mapFromGlobal(point);
        // A point outside the edit has no offset; without this test cursorPositionAt would still
        // name the nearest one.
        if (!Edit()->rect().contains(local)) return -1;
        return Edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // Moving the caret is what makes the edit scroll. The end is brought into view first and
        // the start last, so the start wins when both do not fit. The caret is left at startIndex.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    // One run of plain text over the whole line. Empty runs, as Qt's own
    // interface gives, made Orca read the text without its last character.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int length = characterCount();
        // The position after the last character belongs to no run, so it gets an empty one at its
        // own offset. This also covers an empty text.
        if (offset < 0 || offset >= length) {
            *startOffset = *endOffset = offset;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override {
        // The three text queries differ only in the side they ask for; Unit resolves the caret,
        // finds the span and fills both offsets.
        return Unit(offset, boundaryType, TextSide::Before, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override {
        return Unit(offset, boundaryType, TextSide::After, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        return Unit(offset, boundaryType, TextSide::At, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting come through here too, as a replacement by nothing and a replacement
    // of an empty range. On "hello", replacing 1 to 3 by "a" gives "halo" with the caret at 2,
    // just after the new text. The clamps keep a range beyond the text, or one turned round, from
    // reaching replace.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Edit()->isReadOnly()) return;
        QString value = Edit()->text();
        const int length = static_cast<int>(value.size());
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, startOffset, length);
        value.replace(startOffset, endOffset - startOffset, text);
        Edit()->setText(value);
        // setText leaves the caret at the end of the line, so it is put back where the edit took
        // place.
        Edit()->setCursorPosition(startOffset + static_cast<int>(text.size()));
    }

    // QAccessibleValueInterface, for the spin button only
    QVariant currentValue() const override { return spin_->Value(); }
    void setCurrentValue(const QVariant& value) override { spin_->SetValue(value.toInt()); }
    QVariant maximumValue() const override { return spin_->MaxValue(); }
    QVariant minimumValue() const override { return spin_->MinValue(); }
    QVariant minimumStepSize() const override { return spin_->Increment(); }

private:
    SpinEdit* spin_;

    // What the edit shows: a password's characters are not read out.
    QString Shown() const { return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText(); }
    QString Unit(int offset, QAccessible::TextBoundaryType boundary, TextSide side, int* startOffset,
                 int* endOffset) const {
        // -2 is the caret, as in Qt's own interface.
        if (offset == -2) offset = cursorPosition();
        // Spans are counted in the displayed text, so a password is cut from its mask and not from
        // its real characters.
        const QString shown = Shown();
        const TextSpan span = TextUnit(shown, offset, boundary, side);
        *startOffset = span.Start;
        *endOffset = span.End;
        return span.Start < 0 ? QString() : shown.mid(span.Start, span.End - span.Start);
    }
};

}  // namespace

QAccessibleInterface* LineEditAccessibleFactory(const QString&, QObject* object) {
    // The cast also accepts classes derived from QLineEdit. Null for anything else lets Qt ask its
    // other factories.
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit != nullptr ? new LineEditAccessible(edit) : nullptr;
}

// Finds the unit at offset first and then, for the other two sides, the unit holding the character
// just before its start or the one at its end. In "ab cd" with word boundaries, offset 0 gives 0
// to 2, and the unit after it is the space, 2 to 3.
TextSpan TextUnit(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side) {
    const int length = static_cast<int>(text.size());
    if (offset < 0 || offset > length) return {};
    const TextSpan at = UnitAt(text, offset, boundary);
    switch (side) {
        case TextSide::At: return at;
        case TextSide::Before: {
            // At the end of the text there is no character to start from, so the offset itself
            // serves: before offset 3 of "abc" comes the character from 2 to 3.
            const int start = at.Start >= 0 ? at.Start : offset;
            return start > 0 ? UnitAt(text, start - 1, boundary) : TextSpan{};
        }
        case TextSide::After: {
            const int end = at.End >= 0 ? at.End : offset;
            return end < length ? UnitAt(text, end, boundary) : TextSpan{};
        }
    }
    return {};
}

namespace {

// Where Qt's bridge serves every accessible object, on its connection to the
// accessibility bus ("/org/a11y/atspi/accessible/<id>").
const QString kAccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kBusConnection = QStringLiteral("a11y");

// Puts the guard before Qt's adaptor once the bridge has registered it; the
// bridge does that after the bus connects, so a few tries are given.
void GuardAdaptor(int triesLeft) {
    // Looks up an existing connection by name and opens none; until the bridge has made it,
    // isConnected is false and the retry below takes over.
    QDBusConnection bus(kBusConnection);
    QObject* registered = bus.isConnected() ? bus.objectRegisteredAt(kAccessiblePath) : nullptr;
    // The guard is a QDBusVirtualObject as well, so without this test a second activation would
    // wrap the guard in another guard.
    if (dynamic_cast<TextRangeGuard*>(registered) != nullptr) return;
    auto* adaptor = qobject_cast<QDBusVirtualObject*>(registered);
    if (adaptor == nullptr) {
        // Twenty tries at 250 ms make about five seconds, after which the adaptor is left as it
        // is. With qApp as context, a pending try is dropped when the application goes away.
        if (triesLeft > 0) QTimer::singleShot(250, qApp, [triesLeft] { GuardAdaptor(triesLeft - 1); });
        return;
    }
    // As a child of the adaptor the guard is deleted along with it, so it does not outlive the
    // object it forwards to.
    auto* guard = new TextRangeGuard(adaptor, adaptor);
    // The path holds one object at a time, so the adaptor has to leave before the guard can be
    // registered. If that fails, the adaptor is put back, and screen readers keep the service they
    // had.
    bus.unregisterObject(kAccessiblePath, QDBusConnection::UnregisterNode);
    if (!bus.registerVirtualObject(kAccessiblePath, guard, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(kAccessiblePath, adaptor, QDBusConnection::SubPath);
        delete guard;
    }
}

class GuardWhenActive final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        // Qt's bridge registers its adaptor right after it says so.
        if (active) QTimer::singleShot(0, qApp, [] { GuardAdaptor(20); });
    }
};

}  // namespace

TextRangeGuard::TextRangeGuard(QDBusVirtualObject* adaptor, QObject* parent)
    : QDBusVirtualObject(parent), adaptor_(adaptor) {}

QString TextRangeGuard::introspect(const QString& path) const { return adaptor_->introspect(path); }

// Brings the range of a GetRangeExtents call within the text before Qt's adaptor sees it. Other
// messages, and calls whose object or text interface cannot be found, are forwarded unchanged.
bool TextRangeGuard::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    QList<QVariant> arguments = message.arguments();
    if (message.member() == QLatin1String("GetRangeExtents") &&
        message.interface() == QLatin1String("org.a11y.atspi.Text") && arguments.size() >= 2) {
        const QString prefix = kAccessiblePath + QLatin1Char('/');
        bool isId = false;
        // The number after the prefix is the id of the object. A last part that is not a number
        // leaves isId false, so no object is looked up.
        const QAccessible::Id id =
            message.path().startsWith(prefix) ? message.path().mid(prefix.size()).toUInt(&isId) : 0;
        QAccessibleInterface* object = isId ? QAccessible::accessibleInterface(id) : nullptr;
        QAccessibleTextInterface* text = object != nullptr ? object->textInterface() : nullptr;
        if (text != nullptr) {
            const int length = text->characterCount();
            int start = arguments[0].toInt(), end = arguments[1].toInt();
            if (end == -1) end = length;  // -1 is the end of the text
            // With five characters, 2 and 9 become 2 and 5, while 7 and -1 become 5 and 5, an
            // empty range. Arguments after the first two keep their values.
            start = std::clamp(start, 0, length);
            end = std::clamp(end, start, length);
            arguments[0] = start;
            arguments[1] = end;
            QDBusMessage clamped = message;
            clamped.setArguments(arguments);
            return adaptor_->handleMessage(clamped, connection);
        }
    }
    return adaptor_->handleMessage(message, connection);
}

void InstallTextRangeGuard() {
    // The initializer of a local static runs once, so repeated calls install one observer. The
    // observer is static too, because Qt keeps just a pointer to it.
    static const bool installed = [] {
        static GuardWhenActive observer;
        QAccessible::installActivationObserver(&observer);
        // If accessibility is already on, the change has been missed, so the observer is told by
        // hand.
        if (QAccessible::isActive()) observer.accessibilityActiveChanged(true);
        return true;
    }();
    (void)installed;
}

}  // namespace zt::ui
