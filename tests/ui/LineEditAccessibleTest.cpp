// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one-line edits as a screen reader reads them: every text unit
// answers at once, whatever the offset and the kind of unit.
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLineEdit>
#include <QtTest>

#include <climits>
#include <vector>

#include "ui/Accessibility.h"
#include "ui/EnterName.h"
#include "ui/LineEditAccessible.h"
#include "ui/Setup.h"
#include "ui/SpinEdit.h"

using namespace zt::ui;

namespace {

// Asks the accessibility interfaces of the game's edits the questions a screen reader would ask,
// and checks that the answers stay within the text. One test combines these boundary kinds with
// several fields, texts and offsets, and a table checks exact units through TextUnit directly.
// Others read names, values and attribute runs through Qt's interfaces. The last sends D-Bus calls
// through TextRangeGuard into a recording adaptor to see which range is passed on. The game's
// interfaces have to be installed before any field is queried.
const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

}  // namespace

// A failed check ends only the slot it is in. The slots build their own windows and fields, so
// they share nothing but the accessibility set up in initTestCase.
class LineEditAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before the other slots. It must come first, because Qt keeps the interface
    // it once made for an object, and a field queried earlier would stay with the standard one.
    void initTestCase() { InstallAccessibility(); }
    void EveryUnitOfEveryFieldAnswers();
    void UnitsOfAText_data();
    void UnitsOfAText();
    void NameFieldReadsItsLabelAndText();
    void AttributeRunsCoverTheWholeText();
    void SizeFieldsAreSpinButtonsWithTheirValues();
    void RangesAreClampedToTheText();
};

// Each field, each text, each boundary, each offset from -1 to length + 1
// and each side: a unit inside the text and the text of that unit, and
// units that go the way they were asked for.
void LineEditAccessibleTest::EveryUnitOfEveryFieldAnswers() {
    TfrmName name;
    TfrmSetup setup;
    const std::vector<QLineEdit*> fields = {name.edtName, setup.edtWidth->Editor(), setup.edtHeight->Editor()};
    const QStringList texts = {QString(),
                               QStringLiteral("Аноним"),
                               QStringLiteral("5"),
                               QStringLiteral("Иван Петров-Водкин"),
                               QStringLiteral("one. Two three"),
                               QStringLiteral("слово  ")};
    for (QLineEdit* field : fields) {
        // Queried once for each field and kept while the text changes below, so the interface must
        // read the live text and not a copy.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface != nullptr);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text != nullptr);
        for (const QString& value : texts) {
            field->setText(value);
            const int length = static_cast<int>(value.size());
            // Confirms that the field took the text, since the bounds checked below are computed
            // from value.
            QCOMPARE(text->characterCount(), length);
            for (QAccessible::TextBoundaryType boundary : kBoundaries) {
                for (int offset = -1; offset <= length + 1; ++offset) {
                    const QString where =
                        QStringLiteral("'%1' boundary %2 offset %3").arg(value).arg(boundary).arg(offset);
                    // The unit at the offset is fetched before the loop over the sides, because
                    // the checks on the units before and after are measured against its span.
                    int atStart = 0, atEnd = 0;
                    const QString at = text->textAtOffset(offset, boundary, &atStart, &atEnd);
                    for (int side = 0; side < 3; ++side) {
                        int start = 0, end = 0;
                        const QString unit = side == 0   ? at
                                             : side == 1 ? text->textBeforeOffset(offset, boundary, &start, &end)
                                                         : text->textAfterOffset(offset, boundary, &start, &end);
                        if (side == 0) start = atStart, end = atEnd;
                        // A negative start means there is no such unit. Then the text must be
                        // empty and the end negative too, so that a caller cannot mistake it for a
                        // range.
                        if (start < 0) {
                            QVERIFY2(unit.isEmpty() && end < 0, qPrintable(where));
                            continue;
                        }
                        QVERIFY2(0 <= start && start < end && end <= length, qPrintable(where));
                        QCOMPARE(unit, value.mid(start, end - start));
                        // The unit before must end no later than the unit at the offset begins. If
                        // there is none at the offset, the offset itself is the limit; the unit
                        // after is held to the mirrored rule.
                        if (side == 1) QVERIFY2(end <= (atStart >= 0 ? atStart : offset), qPrintable(where));
                        if (side == 2) QVERIFY2(start >= (atEnd >= 0 ? atEnd : offset), qPrintable(where));
                    }
                    // Left out at the end of the text, where the last word is still given: in a
                    // text of 11 characters the span 5..11 does not contain offset 11.
                    if (atStart >= 0 && offset < length)
                        QVERIFY2(atStart <= offset && offset < atEnd, qPrintable(where));
                }
            }
        }
    }
}

// Boundaries and sides are stored as int, the type of their columns, and turned back into
// enumerators by the test.
void LineEditAccessibleTest::UnitsOfAText_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("unit");
    const int at = int(TextSide::At), before = int(TextSide::Before), after = int(TextSide::After);
    // "Иван Петров": words at 0..4 and 5..11, a blank between.
    QTest::newRow("word at start") << 0 << int(QAccessible::WordBoundary) << at << QStringLiteral("Иван");
    QTest::newRow("word in a word") << 7 << int(QAccessible::WordBoundary) << at << QStringLiteral("Петров");
    // Offset 11 is the end of the text. A word there is the last one, while a character there is
    // nothing, as a row below shows.
    QTest::newRow("word at the end") << 11 << int(QAccessible::WordBoundary) << at << QStringLiteral("Петров");
    QTest::newRow("blank") << 4 << int(QAccessible::WordBoundary) << at << QStringLiteral(" ");
    // The unit at 11 is the word 5..11, so the one before it is the blank 4..5 and not "Иван":
    // blanks are units of their own.
    QTest::newRow("word before the end") << 11 << int(QAccessible::WordBoundary) << before << QStringLiteral(" ");
    QTest::newRow("word after the first") << 2 << int(QAccessible::WordBoundary) << after << QStringLiteral(" ");
    QTest::newRow("nothing after the end") << 11 << int(QAccessible::WordBoundary) << after << QString();
    QTest::newRow("char at the end") << 11 << int(QAccessible::CharBoundary) << at << QString();
    QTest::newRow("char before the end") << 11 << int(QAccessible::CharBoundary) << before << QStringLiteral("в");
    QTest::newRow("line") << 11 << int(QAccessible::LineBoundary) << at << QStringLiteral("Иван Петров");
    QTest::newRow("nothing before the line") << 3 << int(QAccessible::LineBoundary) << before << QString();
    // The text has 11 characters, so 12 lies beyond even the end position and gives no unit for
    // any kind of boundary.
    QTest::newRow("off the end") << 12 << int(QAccessible::NoBoundary) << at << QString();
}

void LineEditAccessibleTest::UnitsOfAText() {
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(int, side);
    QFETCH(QString, unit);
    const QString text = QStringLiteral("Иван Петров");
    const TextSpan span = TextUnit(text, offset, QAccessible::TextBoundaryType(boundary), TextSide(side));
    // A negative Start stands for no unit and is turned into an empty string, because mid with a
    // negative position could still return text.
    QCOMPARE(span.Start < 0 ? QString() : text.mid(span.Start, span.End - span.Start), unit);
}

// The label must come through as the accessible name and the pre-filled text as the value.
void LineEditAccessibleTest::NameFieldReadsItsLabelAndText() {
    TfrmName name;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(name.edtName);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Введите ваше имя, чемпион :"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Аноним"));
    QVERIFY(iface->state().editable);
    // The whole pre-filled name, its last letter included.
    int start = 0, end = 0;
    QCOMPARE(iface->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Аноним"));
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), QStringLiteral("Аноним"));
    // Replaces positions 0 to 6, all six letters of "Аноним", so the edit must hold only the new
    // name afterwards.
    iface->editableTextInterface()->replaceText(0, 6, QStringLiteral("Вера"));
    QCOMPARE(name.edtName->text(), QStringLiteral("Вера"));
}

// A screen reader reads a line run by run: every character is in a run, the
// last one too, and the walk ends.
void LineEditAccessibleTest::AttributeRunsCoverTheWholeText() {
    TfrmName name;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(name.edtName)->textInterface();
    for (const QString& value : {QString(), QStringLiteral("Аноним"), QStringLiteral("Orca Player  ")}) {
        name.edtName->setText(value);
        QString read;
        int offset = 0;
        // The count of steps bounds the walk at one more than the length, so it ends even if the
        // runs stop advancing. For the empty text the loop is not entered.
        for (int step = 0; offset < value.size() && step <= value.size(); ++step) {
            // Preset to -1, so a call that leaves them unset fails the check on end instead of
            // passing on stale values.
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && end > offset, qPrintable(value));
            read += text->text(offset, end);
            offset = end;
        }
        // Joining the runs must give the text back exactly, trailing blanks included, which shows
        // both gaps and overlaps.
        QCOMPARE(read, value);
    }
}

void LineEditAccessibleTest::SizeFieldsAreSpinButtonsWithTheirValues() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(4);
    // The interface is asked of the inner line edit, which is what has to present itself as a spin
    // box.
    QAccessibleInterface* width = QAccessible::queryAccessibleInterface(setup.edtWidth->Editor());
    QCOMPARE(width->role(), QAccessible::SpinBox);
    QCOMPARE(width->text(QAccessible::Name), QStringLiteral("Ширина"));
    QAccessibleValueInterface* value = width->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 4);
    QCOMPARE(value->minimumValue().toInt(), setup.edtWidth->MinValue());
    QCOMPARE(value->maximumValue().toInt(), setup.edtWidth->MaxValue());
    // A change made through the interface has to arrive in the control itself, not only in the
    // displayed text.
    value->setCurrentValue(6);
    QCOMPARE(setup.edtWidth->Value(), 6);
    QCOMPARE(QAccessible::queryAccessibleInterface(setup.edtHeight->Editor())->role(), QAccessible::SpinBox);
    // A plain edit has no value to step.
    TfrmName name;
    QVERIFY(QAccessible::queryAccessibleInterface(name.edtName)->valueInterface() == nullptr);
}

namespace {

// Stands in for Qt's adaptor: keeps what it was handed.
class RecordingAdaptor final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        // Notes the call as member, first and second argument, such as "GetRangeExtents 0 1". A
        // missing argument would be noted as 0.
        handed.append(message.member() + QLatin1Char(' ') + QString::number(message.arguments().value(0).toInt()) +
                      QLatin1Char(' ') + QString::number(message.arguments().value(1).toInt()));
        return true;
    }
    QStringList handed;
};

}  // namespace

// A screen reader may ask for the rectangle of any range: Qt's adaptor asks
// for every offset in it, so the guard hands it the range within the text,
// and a character outside the text has no rectangle.
void LineEditAccessibleTest::RangesAreClampedToTheText() {
    TfrmSetup setup;
    QLineEdit* width = setup.edtWidth->Editor();
    width->setText(QStringLiteral("4"));
    QLineEdit name;
    name.setText(QString(5000, QLatin1Char('w')));
    // Declared before the guard that holds a pointer to it, so it is destroyed after the guard.
    RecordingAdaptor adaptor;
    TextRangeGuard guard(&adaptor, nullptr);
    // No connection is registered under this name, so it is not connected and the test needs no
    // running bus.
    const QDBusConnection none(QStringLiteral("none"));
    // handed is what must reach the adaptor. For one character, 5..3 becomes 1..1. An end of -1
    // means the end of the text, so 0..-1 becomes 0..5000. An end before the start is raised to
    // it, so 4990..2 becomes 4990..4990. GetText passes through unchanged.
    const struct {
        QLineEdit* field;
        QString member;
        int start, end;
        const char* handed;
    } cases[] = {
        {width, QStringLiteral("GetRangeExtents"), INT_MIN, INT_MAX, "GetRangeExtents 0 1"},
        {width, QStringLiteral("GetRangeExtents"), 5, 3, "GetRangeExtents 1 1"},
        {&name, QStringLiteral("GetRangeExtents"), 0, -1, "GetRangeExtents 0 5000"},
        {&name, QStringLiteral("GetRangeExtents"), 4990, 2, "GetRangeExtents 4990 4990"},
        {&name, QStringLiteral("GetText"), INT_MIN, INT_MAX, "GetText -2147483648 2147483647"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.field);
        // The object path ends in the identifier of the interface, from which the guard can tell
        // which field the call is about.
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface));
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral(":1.1"), path,
                                                           QStringLiteral("org.a11y.atspi.Text"), c.member);
        call.setArguments({c.start, c.end, 0u});
        adaptor.handed.clear();
        QVERIFY(guard.handleMessage(call, none));
        QCOMPARE(adaptor.handed, QStringList{QString::fromLatin1(c.handed)});

        QAccessibleTextInterface* text = iface->textInterface();
        // The offset equal to the length is not in this list: it is the end position, which the
        // loop below expects to have a rectangle.
        for (const int offset : {INT_MIN, -1, text->characterCount() + 1, INT_MAX})
            QVERIFY2(text->characterRect(offset).isNull(), qPrintable(QString::number(offset)));
    }
    // Within the text the rectangles lie inside the field, left to right.
    name.resize(300, 24);
    // 5000 letters cannot fit into 300 pixels. With the cursor in the middle the view is scrolled,
    // so there are hidden characters on both sides.
    name.setCursorPosition(2500);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&name)->textInterface();
    const QRect field(name.mapToGlobal(QPoint(0, 0)), name.size());
    int left = INT_MIN;
    for (int offset = 0; offset <= 5000; ++offset) {
        const QRect r = text->characterRect(offset);
        // Hidden characters must also get a rectangle at least one pixel wide that starts inside
        // the field. Equal left edges are allowed, since many of them share the border.
        QVERIFY2(field.contains(r.topLeft()) && r.width() >= 1 && r.left() >= left,
                 qPrintable(QString::number(offset)));
        left = r.left();
    }
}

// The generated main creates the application object that the widgets above need before they can be
// built.
QTEST_MAIN(LineEditAccessibleTest)
#include "LineEditAccessibleTest.moc"
