// SPDX-License-Identifier: GPL-3.0-or-later
// The five dialogs, the size dialog's spin edits and the hyperlink label.
#include <QAbstractFileIconProvider>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>

#include "records/Paths.h"
#include "ui/About.h"
#include "ui/Accessibility.h"
#include "ui/Best.h"
#include "ui/EnterName.h"
#include "ui/Prompts.h"
#include "ui/Rules.h"
#include "ui/Setup.h"
#include "ui/SpinEdit.h"
#include "ui/WebLabel.h"

using namespace zt::ui;

namespace {

// Runs answer once the dialog's modal loop is running, then shows it modally.
int ShowAndAnswer(DialogForm& dialog, std::function<void()> answer) {
    // The zero timer is queued before the modal loop starts and fires inside it, since ShowModal
    // does not return until the dialog closes. Passing the dialog as context drops the call if the
    // dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, answer] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        answer();
        // A failed check must not leave the loop waiting.
        if (dialog.isVisible()) QTimer::singleShot(200, &dialog, [&dialog] { dialog.done(99); });
    });
    // Blocks until the dialog closes, so an answer may capture the caller's locals by reference.
    return dialog.ShowModal();
}

// Typed text of any alphabet (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text) {
    // Goes by UTF-16 units, which is one event pair per letter for the Cyrillic names used here.
    for (const QChar c : text) {
        // The key code is 0, so the widget can go by nothing but the text the event carries.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The edit's arrow button that shows arrow.
QToolButton* ArrowButton(const SpinEdit& edit, Qt::ArrowType arrow) {
    for (QToolButton* button : edit.findChildren<QToolButton*>())
        if (button->arrowType() == arrow) return button;
    return nullptr;
}

// Activation is asynchronous, and focus checks mean little before it has happened, so this waits
// for it. A failed wait returns from this helper alone; the calling test goes on, already marked
// as failed.
void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

// Drives real dialogs and labels through Qt Test, where each private slot below is a test, a data
// source or the one-time setup. The class has no fields: a test builds its own widgets, so none
// depends on what another left behind. Tests that need a modal result go through ShowAndAnswer,
// those that need just focus or layout show the window without a modal loop, and link tests put in
// an opener that records addresses.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. The later checks of names, roles and relations
    // ask QAccessible for interfaces, so the installation has to come first.
    void initTestCase() { InstallAccessibility(); }
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void FormsHaveTheirFramesAndButtons_data();
    void FormsHaveTheirFramesAndButtons();
    void SetupOkRule_data();
    void SetupOkRule();
    void SetupPreloadedOddOpensDisabledAndHeightSixEnables();
    void TypedNineStaysUntilFocusLeaves();
    void TypedValueIsCorrectedWhenAClickMovesTheFocus();
    void EmptiedFieldReadsAsMinimum();
    void ArrowsStepAndStopAtBounds();
    void EnterHandsOverClampedValues_data();
    void EnterHandsOverClampedValues();
    void EnterWithOddProductDoesNothing();
    void CancelEscapeAndCloseGiveCancel();
    void SetupTabOrder();
    void NameKeepsLastTextAndIgnoresEscape();
    void EscapeClosesTheDialogsThatOnlyTell();
    void NameComesUpSelectedSoTypingReplacesIt();
    void BestListIsFixedPitchWithFourteenPixelRows();
    void BestListLinesPadToFortyThreeCharacters();
    void WebLabelComposesAddress_data();
    void WebLabelComposesAddress();
    void WebLabelEmptyLinkTakesDefaultAndKeepsIt();
    void WebLabelClickOpensAndHoverUnderlines();
    void WebLabelSaysWhenTheAddressDidNotOpen();
    void AboutLinks();
    void AboutLinksByKeyboardAndAction();
    void ControlsHaveAccessibleNamesAndLabelsTheirFields();
    void BestListReadsItsRowsAndPointsToItsLabel();
    void OpenDialogFiltersAndReopensOnLastFile();
    void OpenDialogTakesAFolderOrPicturesUnderThePhotosFilter();
    void OpenDialogHidesTwinsAndOffersTheSetsFolders();
};

// The number in the first column is an index into the forms array of the test itself, so the rows
// and that array must keep the same order.
void DialogsTest::FormsHaveTheirFramesAndButtons_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::newRow("setup") << 0 << "Настройка игры" << QSize(322, 107);
    QTest::newRow("name") << 1 << "Ваше имя" << QSize(383, 118);
    QTest::newRow("best") << 2 << "Лучшие игроки..." << QSize(328, 293);
    QTest::newRow("rules") << 3 << "Правила игры" << QSize(396, 198);
    QTest::newRow("about") << 4 << "О программе..." << QSize(523, 227);
}

// Builds all five dialogs for each row and examines the one the row points at, so that
// constructing them side by side is exercised too.
void DialogsTest::FormsHaveTheirFramesAndButtons() {
    QFETCH(int, which);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    TfrmSetup setup;
    TfrmName name;
    TfrmBest best;
    TfrmRules rules;
    TfrmAbout about;
    // Order matters: setup is 0, name 1, best 2, rules 3 and about 4, as in the data rows.
    DialogForm* forms[] = {&setup, &name, &best, &rules, &about};
    DialogForm& form = *forms[which];
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.size(), client);
    // Minimum and maximum both equal to the size mean that the dialog cannot be resized.
    QCOMPARE(form.minimumSize(), client);
    QCOMPARE(form.maximumSize(), client);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    const auto buttons = form.findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    // Counts the default buttons. Exactly one must be the default and read OK; a button that is
    // not the default has to be the cancel button, so a third kind of button would fail here.
    int defaults = 0;
    for (const QPushButton* button : buttons) {
        QCOMPARE(button->size(), QSize(105, 25));
        if (button->isDefault()) {
            ++defaults;
            QCOMPARE(button->text(), QStringLiteral("OK"));
        } else {
            QCOMPARE(button->text(), QStringLiteral("Отмена"));
        }
    }
    QCOMPARE(defaults, 1);
    QCOMPARE(form.font().family(), QString::fromLatin1(kSansFamily));
    // The size is given in pixels, so it does not follow the screen's dots per inch as a point
    // size would.
    QCOMPARE(form.font().pixelSize(), 11);
    // Every control lies inside the client area.
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->metaObject()->className()));
    }
}

// OK needs an even number of cells: 3 x 5 = 15 and 7 x 7 = 49 are refused, 3 x 4 = 12 is accepted.
// The last two rows show that SetValue clamps before the rule is applied: 9 x 3 would be 27, but 8
// x 3 = 24 passes, and 1 x 7 would be 7, but 2 x 7 = 14 passes.
void DialogsTest::SetupOkRule_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("3x5") << 3 << 5 << false;
    QTest::newRow("7x7") << 7 << 7 << false;
    QTest::newRow("3x4") << 3 << 4 << true;
    QTest::newRow("2x2") << 2 << 2 << true;
    QTest::newRow("8x7") << 8 << 7 << true;
    QTest::newRow("set 9 shows 8") << 9 << 3 << true;
    QTest::newRow("set 1 shows 2") << 1 << 7 << true;
}

// Sets both fields from code, without showing the dialog, and compares the state of OK with the
// row. The dialog must therefore react to SetValue itself, not just to typing.
void DialogsTest::SetupOkRule() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, enabled);
    TfrmSetup setup;
    QVERIFY(setup.btnOk->isEnabled());  // the initial 6 x 6
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("6"));
    setup.edtWidth->SetValue(width);
    setup.edtHeight->SetValue(height);
    QCOMPARE(setup.btnOk->isEnabled(), enabled);
    // A value set from code is brought into 2 to 8 at once, unlike a typed one, which may stay out
    // of range while the field has the focus.
    QVERIFY(setup.edtWidth->Value() >= 2 && setup.edtWidth->Value() <= 8);
    // A greyed OK says why to a screen reader, and so do the fields the
    // player is in; the reason goes when OK comes back.
    const QString why = QAccessible::queryAccessibleInterface(setup.btnOk)->text(QAccessible::Description);
    // The description must be empty exactly when OK is enabled, which covers both the greyed and
    // the normal rows.
    QCOMPARE(why.isEmpty(), enabled);
    if (!enabled) {
        // The row's raw numbers can be used here because the rows that get clamped are all enabled
        // ones; in a refused row the field shows what was set.
        QVERIFY(why.startsWith(QStringLiteral("%1 × %2: нечётное").arg(width).arg(height)));
    }
    for (SpinEdit* edit : {setup.edtWidth, setup.edtHeight})
        QCOMPARE(QAccessible::queryAccessibleInterface(edit->Editor())->text(QAccessible::Description), why);
}

// Starts from 5 x 5 = 25, which is odd, and types a 6 over the height. 5 x 6 = 30 is even, so OK
// has to come back with the keystroke, before the focus leaves the field.
void DialogsTest::SetupPreloadedOddOpensDisabledAndHeightSixEnables() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(5);
    setup.edtHeight->SetValue(5);
    QVERIFY(!setup.btnOk->isEnabled());
    ShowActive(setup);
    QVERIFY(!setup.btnOk->isEnabled());  // showing does not re-evaluate
    setup.edtHeight->Editor()->setFocus();
    // Selecting first makes the typed digit replace the old one; otherwise the field would hold
    // two digits.
    setup.edtHeight->Editor()->selectAll();
    QTest::keyClicks(setup.edtHeight->Editor(), QStringLiteral("6"));
    QCOMPARE(setup.edtHeight->Text(), QStringLiteral("6"));
    QVERIFY(setup.btnOk->isEnabled());
}

// Follows one out-of-range value through its life: typed, kept while the window is inactive, and
// corrected when the focus moves on. With height 3, a typed 9 gives 27 and greys OK, while the
// corrected 8 gives 24 and enables it, so the button shows which value is in use.
void DialogsTest::TypedNineStaysUntilFocusLeaves() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(4);
    setup.edtHeight->SetValue(3);
    ShowActive(setup);
    setup.edtWidth->Editor()->setFocus();
    setup.edtWidth->Editor()->selectAll();
    QTest::keyClicks(setup.edtWidth->Editor(), QStringLiteral("9"));
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("9"));
    // OK is judged by the 9 as typed. Had it been clamped for the check, 8 x 3 = 24 would have
    // left the button enabled.
    QVERIFY(!setup.btnOk->isEnabled());

    // Another window becoming active takes the focus from the dialog, not
    // from the field: nothing is corrected, there or on coming back.
    QWidget other;
    // A small window is enough; its one purpose is to take the activation away from the dialog.
    other.setGeometry(0, 0, 100, 100);
    ShowActive(other);
    QVERIFY(!setup.isActiveWindow());
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("9"));
    QVERIFY(!setup.btnOk->isEnabled());
    ShowActive(setup);
    // The focus may come back a little after the window is active, so this check is retried
    // instead of made once.
    QTRY_VERIFY(setup.edtWidth->Editor()->hasFocus());
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("9"));
    QVERIFY(!setup.btnOk->isEnabled());

    // Tab moves the focus inside the dialog, and this is what triggers the correction from 9 to 8.
    QTest::keyClick(setup.edtWidth->Editor(), Qt::Key_Tab);
    QVERIFY(setup.edtHeight->Editor()->hasFocus());
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("8"));
    QVERIFY(setup.btnOk->isEnabled());
}

// The same correction at the lower bound, with a mouse click in place of Tab. A typed 1 gives 3 x
// 1 = 3 and greys OK; leaving the field raises it to 2, and 3 x 2 = 6 enables OK again.
void DialogsTest::TypedValueIsCorrectedWhenAClickMovesTheFocus() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(3);
    setup.edtHeight->SetValue(4);
    ShowActive(setup);
    setup.edtHeight->Editor()->setFocus();
    setup.edtHeight->Editor()->selectAll();
    QTest::keyClicks(setup.edtHeight->Editor(), QStringLiteral("1"));
    QVERIFY(!setup.btnOk->isEnabled());  // 3 x 1
    // The click lands on the other field's inner editor, which takes the focus and so makes the
    // height field lose it.
    QTest::mouseClick(setup.edtWidth->Editor(), Qt::LeftButton);
    QVERIFY(setup.edtWidth->Editor()->hasFocus());
    QCOMPARE(setup.edtHeight->Text(), QStringLiteral("2"));
    QVERIFY(setup.btnOk->isEnabled());
}

// Text and value may differ: an empty field stays empty on screen but counts as 2. Starting from 3
// x 7 = 21 with OK greyed, emptying the width gives 2 x 7 = 14 and enables it.
void DialogsTest::EmptiedFieldReadsAsMinimum() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(3);
    setup.edtHeight->SetValue(7);
    QVERIFY(!setup.btnOk->isEnabled());
    ShowActive(setup);
    setup.edtWidth->Editor()->setFocus();
    setup.edtWidth->Editor()->selectAll();
    QTest::keyClick(setup.edtWidth->Editor(), Qt::Key_Backspace);
    QCOMPARE(setup.edtWidth->Text(), QString());
    // The minimum stands in for a missing number, so callers of Value never have to handle an
    // empty field as a special case.
    QCOMPARE(setup.edtWidth->Value(), 2);
    QVERIFY(setup.btnOk->isEnabled());
    // Letters never get in; a lone sign is not a number either.
    QTest::keyClicks(setup.edtWidth->Editor(), QStringLiteral("x-"));
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("-"));
    QCOMPARE(setup.edtWidth->Value(), 2);
    QVERIFY(setup.btnOk->isEnabled());
    // The dialog's own result follows the same reading as the field, though the text is still a
    // lone minus sign.
    QCOMPARE(setup.ChosenWidth(), 2);
}

// Covers both arrow buttons and the Up key. The width goes from 7 to 8, turning 21 cells into 24,
// and a further press leaves it at 8; the height stays at 2 on a press down, then goes to 3 by
// key.
void DialogsTest::ArrowsStepAndStopAtBounds() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(7);
    setup.edtHeight->SetValue(3);
    QVERIFY(!setup.btnOk->isEnabled());
    QTest::mouseClick(ArrowButton(*setup.edtWidth, Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("8"));
    QVERIFY(setup.btnOk->isEnabled());
    // A second press at the upper bound must neither pass it nor wrap round to 2.
    QTest::mouseClick(ArrowButton(*setup.edtWidth, Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(setup.edtWidth->Text(), QStringLiteral("8"));
    setup.edtHeight->SetValue(2);
    QTest::mouseClick(ArrowButton(*setup.edtHeight, Qt::DownArrow), Qt::LeftButton);
    QCOMPARE(setup.edtHeight->Text(), QStringLiteral("2"));
    QTest::keyClick(setup.edtHeight->Editor(), Qt::Key_Up);
    QCOMPARE(setup.edtHeight->Text(), QStringLiteral("3"));
}

// The typed width times the height is even in each row, because otherwise Enter would be refused:
// 12 x 3 = 36 and 9 x 4 = 36, for instance. An empty field and a number too long to read both
// count as 2, giving 2 x 5 = 10. The overlong number thus ends at the minimum, not at 8.
void DialogsTest::EnterHandsOverClampedValues_data() {
    QTest::addColumn<QString>("typedWidth");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expectedWidth");
    QTest::newRow("12") << "12" << 3 << 8;
    QTest::newRow("9 with even height") << "9" << 4 << 8;
    QTest::newRow("0") << "0" << 3 << 2;
    QTest::newRow("-5") << "-4" << 3 << 2;
    QTest::newRow("6") << "6" << 3 << 6;
    QTest::newRow("empty") << "" << 5 << 2;
    QTest::newRow("too long for a number") << "99999999999" << 5 << 2;
}

// Presses Enter while the width editor still holds the raw text, with no Tab or click before it to
// correct the field. The chosen width must be in range all the same, since it is what the caller
// gets from the dialog.
void DialogsTest::EnterHandsOverClampedValues() {
    QFETCH(QString, typedWidth);
    QFETCH(int, height);
    QFETCH(int, expectedWidth);
    TfrmSetup setup;
    setup.edtWidth->SetValue(4);
    setup.edtHeight->SetValue(height);
    const int result = ShowAndAnswer(setup, [&] {
        setup.activateWindow();
        setup.edtWidth->Editor()->setFocus();
        setup.edtWidth->Editor()->selectAll();
        // Deleting first is what empties the field in the row with an empty text, for which
        // keyClicks sends nothing at all.
        QTest::keyClick(setup.edtWidth->Editor(), Qt::Key_Delete);
        QTest::keyClicks(setup.edtWidth->Editor(), typedWidth);
        // Makes sure that the text went in unaltered, so that the clamping seen afterwards belongs
        // to the handover and not to the typing.
        QCOMPARE(setup.edtWidth->Text(), typedWidth);
        QTest::keyClick(setup.edtWidth->Editor(), Qt::Key_Return);
    });
    QCOMPARE(result, int(mrOk));
    QCOMPARE(setup.ChosenWidth(), expectedWidth);
    QCOMPARE(setup.ChosenHeight(), height);
}

// With 3 x 5 = 15 the OK button is disabled, so Enter must leave the dialog open. Escape then ends
// it, and the cancel result confirms that Enter did not accept.
void DialogsTest::EnterWithOddProductDoesNothing() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(3);
    setup.edtHeight->SetValue(5);
    bool stillOpen = false;
    const int result = ShowAndAnswer(setup, [&] {
        setup.edtHeight->Editor()->setFocus();
        QTest::keyClick(setup.edtHeight->Editor(), Qt::Key_Return);
        // Recorded between the two keys, because after ShowModal returns the dialog is hidden in
        // either case.
        stillOpen = setup.isVisible();
        QTest::keyClick(&setup, Qt::Key_Escape);
    });
    QVERIFY(stillOpen);
    QCOMPARE(result, int(mrCancel));
}

// Shows one dialog object four times. The cancel button, Escape and closing the window all give
// the cancel result, and the final OK proves that an earlier cancel does not stick. OK can be
// clicked because the fields start at 6 x 6 = 36.
void DialogsTest::CancelEscapeAndCloseGiveCancel() {
    TfrmSetup setup;
    QCOMPARE(ShowAndAnswer(setup, [&] { QTest::mouseClick(setup.BitBtn2, Qt::LeftButton); }), int(mrCancel));
    QCOMPARE(ShowAndAnswer(setup, [&] { QTest::keyClick(&setup, Qt::Key_Escape); }), int(mrCancel));
    QCOMPARE(ShowAndAnswer(setup, [&] { setup.close(); }), int(mrCancel));
    QCOMPARE(ShowAndAnswer(setup, [&] { QTest::mouseClick(setup.btnOk, Qt::LeftButton); }), int(mrOk));
    QVERIFY(!setup.isVisible());
}

// Walks the whole tab order once. The arrow buttons do not appear in it, so a field takes a single
// Tab to pass.
void DialogsTest::SetupTabOrder() {
    TfrmSetup setup;
    QCOMPARE(setup.edtWidth->nextInFocusChain(), setup.edtWidth->Editor());
    ShowActive(setup);
    // Focus given to the spin edit as a whole has to end up in its inner editor, where typing
    // goes.
    setup.edtWidth->setFocus();
    QVERIFY(setup.edtWidth->Editor()->hasFocus());
    // The last entry is the starting point again, so the loop also checks that the order wraps
    // round.
    QWidget* expected[] = {setup.edtHeight->Editor(), setup.btnOk, setup.BitBtn2, setup.edtWidth->Editor()};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// These three dialogs ask nothing, so Escape counts as OK for them, whereas it cancels the size
// dialog and does nothing in the name dialog.
void DialogsTest::EscapeClosesTheDialogsThatOnlyTell() {
    TfrmRules rules;
    TfrmBest best;
    TfrmAbout about;
    // The list type is spelled out because the three pointers have different types and could not
    // be deduced as one.
    for (DialogForm* form : std::initializer_list<DialogForm*>{&rules, &best, &about}) {
        bool closed = false;
        const int result = ShowAndAnswer(*form, [&] {
            // The key goes to the focused widget, as a real one would, and to the form when
            // nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_Escape);
            // Noted at once, before the fallback in ShowAndAnswer could close the dialog and make
            // a failure look like success.
            closed = !form->isVisible();
        });
        QVERIFY2(closed, qPrintable(form->windowTitle()));
        QCOMPARE(result, int(mrOk));
    }
}

// Uses the same dialog twice. The second name must replace the first, which works just when the
// old text is selected again on each showing; without that, the two names would run together.
void DialogsTest::NameComesUpSelectedSoTypingReplacesIt() {
    TfrmName name;
    for (const QString& typed : {QStringLiteral("Вера"), QStringLiteral("Ольга")}) {
        const int result = ShowAndAnswer(name, [&] {
            QCOMPARE(QApplication::focusWidget(), name.edtName);
            QCOMPARE(name.edtName->selectedText(), name.edtName->text());
            // The names are Cyrillic, so keyClicks cannot type them.
            TypeText(name.edtName, typed);
            QTest::keyClick(name.edtName, Qt::Key_Return);
        });
        QCOMPARE(result, int(mrOk));
        QCOMPARE(name.edtName->text(), typed);  // the last name, selected again next time
    }
}

// The first showing types a name, tries Escape and accepts with Enter. The second looks at the
// text and then closes the window, which does give the cancel result, unlike Escape.
void DialogsTest::NameKeepsLastTextAndIgnoresEscape() {
    TfrmName name;
    QCOMPARE(name.edtName->text(), QStringLiteral("Аноним"));
    const int first = ShowAndAnswer(name, [&] {
        name.edtName->setFocus();
        name.edtName->selectAll();
        TypeText(name.edtName, QStringLiteral("Ольга"));
        QTest::keyClick(&name, Qt::Key_Escape);  // no Cancel button: nothing happens
        QVERIFY(name.isVisible());
        QTest::keyClick(name.edtName, Qt::Key_Return);
    });
    QCOMPARE(first, int(mrOk));
    bool kept = false;
    const int second = ShowAndAnswer(name, [&] {
        // Read while the dialog is up, so it shows what the player would see on opening and not
        // what is left after closing.
        kept = name.edtName->text() == QStringLiteral("Ольга");
        name.close();
    });
    QVERIFY(kept);
    QCOMPARE(second, int(mrCancel));
}

// A line is the name padded to 40 characters and the moves right-aligned in 3. Six letters take 34
// blanks before 123, and 7 becomes two blanks and a digit. A number wider than 3 lengthens the
// line instead of being cut, and a 40-letter name followed by such a number has no blank between
// them.
void DialogsTest::BestListLinesPadToFortyThreeCharacters() {
    const std::string forty(40, 'n');
    std::string fortyCyr;
    // Each of these letters takes two bytes in UTF-8, giving 80 bytes but 40 characters. Padding
    // by bytes would misjudge the width of such a name.
    for (int i = 0; i < 40; ++i) fortyCyr += "щ";
    const std::string anonymous = "Аноним";
    const struct {
        std::string name;
        std::int32_t moves;
        std::string line;
    } rows[] = {
        {anonymous, 123, anonymous + std::string(34, ' ') + "123"},  // 43 characters
        {forty, 12345, forty + "12345"},                             // 45, no blank
        {fortyCyr, 7, fortyCyr + "  7"},                             // counted in characters
        {"neg", -42, "neg" + std::string(37, ' ') + "-42"},
        {"", 0, std::string(42, ' ') + "0"},
    };
    for (const auto& row : rows) QCOMPARE(BestListLine(row.name, row.moves).toStdString(), row.line);
    // Custom boards have no category in the best list, so callers get a null text for them and
    // must expect it.
    QCOMPARE(NominationText(zt::records::BoardSize::Custom), nullptr);
}

// Columns are lined up with blanks, which works just as long as all characters are equally wide.
// The test checks that as well as the row height.
void DialogsTest::BestListIsFixedPitchWithFourteenPixelRows() {
    TfrmBest best;
    best.lstBest->addItem(QStringLiteral("Аноним                                  123"));
    best.lstBest->addItem(QStringLiteral("iiiiii                                  999"));
    // The rows are measured after the window has been shown, when the list has been laid out.
    best.show();
    QVERIFY(QTest::qWaitForWindowExposed(&best));
    QCOMPARE(best.lstBest->visualItemRect(best.lstBest->item(0)).height(), 14);
    // Comparing the tops as well as the height rules out extra spacing between rows.
    QCOMPARE(best.lstBest->visualItemRect(best.lstBest->item(1)).top() -
                 best.lstBest->visualItemRect(best.lstBest->item(0)).top(),
             14);
    // Fixed pitch whatever family stands in: narrow and wide letters alike.
    const QFontMetrics metrics(best.lstBest->font());
    // Both texts have 43 characters, one with six narrow letters i, so equal widths can be
    // expected of a fixed-pitch font alone.
    QCOMPARE(metrics.horizontalAdvance(best.lstBest->item(0)->text()),
             metrics.horizontalAdvance(best.lstBest->item(1)->text()));
    // 43 characters fit in the list without a horizontal scroll.
    QVERIFY(metrics.horizontalAdvance(QString(43, u'0')) < best.lstBest->viewport()->width());
}

// The first five types put two slashes after the colon; mailto, news, telnet and wais have the
// colon alone. The same link text is used throughout, so the rows differ in the prefix and nothing
// else.
void DialogsTest::WebLabelComposesAddress_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    const QString mail = QStringLiteral("someone@example.com");
    QTest::newRow("file") << int(lnFile) << "file://" + mail;
    QTest::newRow("ftp") << int(lnFtp) << "ftp://" + mail;
    QTest::newRow("gopher") << int(lnGopher) << "gopher://" + mail;
    QTest::newRow("http") << int(lnHttp) << "http://" + mail;
    QTest::newRow("https") << int(lnHttps) << "https://" + mail;
    QTest::newRow("mailto") << int(lnMailto) << "mailto:" + mail;
    QTest::newRow("news") << int(lnNews) << "news:" + mail;
    QTest::newRow("telnet") << int(lnTelnet) << "telnet:" + mail;
    QTest::newRow("wais") << int(lnWais) << "wais:" + mail;
}

// The opener receives the finished address in place of a browser or mail program, so nothing
// outside the test is started. Comparing the whole list also proves that one call opens one
// address.
void DialogsTest::WebLabelComposesAddress() {
    QFETCH(int, type);
    QFETCH(QString, expected);
    TWebLabel label;
    QStringList opened;
    label.SetOpener([&](const QString& address) { opened << address; });
    label.SetLink(QStringLiteral("someone@example.com"));
    // The type travels through the data table as a plain int and is turned back here.
    label.SetLinkTyp(static_cast<TURLType>(type));
    label.OpenLink();
    QCOMPARE(opened, QStringList{expected});
}

// Checks the look of a fresh label, then opens it twice with no link set. The first call fills in
// the default address and opens it as http, even though mailto was chosen; the second finds a link
// in place and uses the chosen type.
void DialogsTest::WebLabelEmptyLinkTakesDefaultAndKeepsIt() {
    TWebLabel label;
    QCOMPARE(label.LinkTyp(), lnHttp);
    QCOMPARE(label.font().pointSize(), 10);
    QVERIFY(label.font().underline());
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    QStringList opened;
    label.SetOpener([&](const QString& address) { opened << address; });
    label.SetLinkTyp(lnMailto);
    label.OpenLink();
    label.OpenLink();
    const QString address = QString::fromLatin1(kDefaultWebAddress);
    QCOMPARE(opened, (QStringList{"http://" + address, "mailto:" + address}));
    // The default was stored as the link, not just used for one call, which is why the second call
    // behaved differently.
    QCOMPARE(label.Link(), address);
}

// With Hover on, the underline shows just while the pointer is over the label; with it off, it is
// always there. The second half checks which mouse button opens the link.
void DialogsTest::WebLabelClickOpensAndHoverUnderlines() {
    QWidget host;
    host.resize(200, 60);
    // The host is the parent and deletes the label, so the test does not.
    auto* label = new TWebLabel(QStringLiteral("ссылка"), &host);
    label->setGeometry(10, 10, 100, 20);
    QStringList opened;
    label->SetOpener([&](const QString& address) { opened << address; });
    label->SetLink(QStringLiteral("example.com/a b"));
    QFont bold = label->font();
    // Bold is set beforehand to show what SetHover does to a style it did not set itself.
    bold.setBold(true);
    label->setFont(bold);
    label->SetHover(true);
    QVERIFY(!label->font().underline());
    QVERIFY(!label->font().bold());  // the whole style is replaced
    ShowActive(host);
    // Enter and leave events are sent by hand, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
    QApplication::sendEvent(label, &enter);
    QVERIFY(label->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QVERIFY(!label->font().underline());
    // Turning Hover off must bring the underline back at once, without waiting for another pointer
    // event.
    label->SetHover(false);
    QVERIFY(label->font().underline());
    QApplication::sendEvent(label, &leave);
    QVERIFY(label->font().underline());  // without Hover, leaving changes nothing

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(opened, QStringList{QStringLiteral("http://example.com/a b")});  // nothing escaped
    QTest::mouseClick(label, Qt::RightButton);
    // The count stays at 1, so the right button opened nothing.
    QCOMPARE(opened.size(), 1);
}

// The opener here does nothing but report failure, which makes the label tell the user. The
// message is read as the accessible description, so a screen reader gets it too, and it has to
// name the address that failed.
void DialogsTest::WebLabelSaysWhenTheAddressDidNotOpen() {
    TWebLabel label(QStringLiteral("site"));
    label.SetLink(QStringLiteral("example.org"));
    label.SetOpener([&](const QString& address) { label.TellNotOpened(address); });
    label.OpenLink();
    const QString said = QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Description);
    QVERIFY2(said.startsWith(QStringLiteral("Адрес не открылся")), qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("example.org")));
}

// Opens the three links in list order, so the recorded addresses can be checked by position: a web
// page first, then two mail addresses.
void DialogsTest::AboutLinks() {
    TfrmAbout about;
    QStringList opened;
    for (TWebLabel* label : {about.WebLabel1, about.WebLabel2, about.WebLabel3}) {
        label->SetOpener([&](const QString& address) { opened << address; });
        // The dialog uses 11 pixels here, in place of the 10 points that a label has by default.
        QCOMPARE(label->font().pixelSize(), 11);
        QVERIFY(label->font().underline());
        QVERIFY(!label->Hover());
        label->OpenLink();
    }
    QCOMPARE(opened.size(), 3);
    QVERIFY(opened[0].startsWith(QStringLiteral("http://")));
    QVERIFY(opened[1].startsWith(QStringLiteral("mailto:")));
    QVERIFY(opened[2].startsWith(QStringLiteral("mailto:")));
    QCOMPARE(about.WebLabel2->text(), QStringLiteral("(связаться с автором)"));
    QCOMPARE(about.WebLabel3->text(), QStringLiteral("(связаться)"));
    QCOMPARE(about.Panel1->geometry(), QRect(8, 8, 241, 121));
}

// OK has the first focus; Tab then reaches the links in reading order, and
// Space or Enter, or a screen reader's press, opens the focused one.
void DialogsTest::AboutLinksByKeyboardAndAction() {
    TfrmAbout about;
    QStringList opened;
    for (TWebLabel* label : {about.WebLabel1, about.WebLabel2, about.WebLabel3})
        label->SetOpener([&](const QString& address) { opened << address; });
    ShowActive(about);
    // The initial focus is on OK, so Enter in a freshly opened dialog closes it and does not
    // follow a link.
    QCOMPARE(QApplication::focusWidget(), about.BitBtn1);
    QTest::mouseClick(about.WebLabel1, Qt::LeftButton);  // a click opens but does not take the focus
    QCOMPARE(QApplication::focusWidget(), about.BitBtn1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.WebLabel2);
    // The two mail links are opened with different keys, Space here and Return below, so that both
    // keys are covered.
    QTest::keyClick(about.WebLabel2, Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.WebLabel3);
    QTest::keyClick(about.WebLabel3, Qt::Key_Return);
    // The three entries come from three ways of opening: the click, Space and Return. The list
    // also shows that moving the focus with Tab opens nothing by itself.
    QCOMPARE(opened, (QStringList{QStringLiteral("http://www.zantrope.example.org"),
                                  QStringLiteral("mailto:code@zantrope.example.org"),
                                  QStringLiteral("mailto:art@zantrope.example.org")}));

    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(about.WebLabel1);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("www.zantrope.example.org"));
    QVERIFY(link->actionInterface() != nullptr);
    // This is the route a screen reader takes; it must end in the same opener, which raises the
    // count from 3 to 4.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened.size(), 4);
    about.hide();
}

// Runs the open dialog twice on one object: the first run accepts a file, the second is cancelled.
// Each run adds four entries to seen, so 0 to 3 describe the first opening and 4 to 7 the second.
void DialogsTest::OpenDialogFiltersAndReopensOnLastFile() {
    QTemporaryDir dir;
    const QString library = dir.filePath(QStringLiteral("Картинки.dxg"));
    // Creates an empty file, so that there is something on disk to select.
    QFile(library).open(QIODevice::WriteOnly);
    QWidget owner;
    QtOpenFileDialog open;
    QStringList seen;
    QString libraryType;
    auto answer = [&](bool accept) {
        // Must be queued before Execute, which blocks. The flag is captured by value because
        // answer has returned by the time the timer fires.
        QTimer::singleShot(0, [&, accept] {
            // The dialog may not be up yet when the timer fires, so this keeps trying until it is
            // the active modal window.
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr);
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            seen << dialog->defaultSuffix() << dialog->nameFilters().join(u';') << dialog->selectedNameFilter()
                 << dialog->selectedFiles().value(0);
            // The dialog's own name for its files, whatever MIME types the system has.
            libraryType = dialog->iconProvider()->type(QFileInfo(library));
            if (accept) {
                dialog->selectFile(library);
                // QFileDialog declares accept as protected while QDialog has it public, hence the
                // cast; the call still reaches the file dialog's own version.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
    };
    answer(true);
    QVERIFY(open.Execute(&owner));
    QCOMPARE(open.FileName(), library);
    answer(false);
    QVERIFY(!open.Execute(&owner));
    QCOMPARE(seen.size(), 8);
    QCOMPARE(seen[0], QStringLiteral("dxg"));
    QCOMPARE(seen[1], QStringLiteral("Библиотека картинок (*.dxg);") + QtOpenFileDialog::PhotosFilter() +
                          QStringLiteral(";Все файлы (*)"));
    QCOMPARE(seen[2], QStringLiteral("Библиотека картинок (*.dxg)"));
    QCOMPARE(seen[7], library);  // reopened on the file chosen last
    QCOMPARE(libraryType, QStringLiteral("Библиотека картинок"));
}

// Under the photos filter a folder is an answer, not a place to go into,
// and several pictures may be chosen; back on the library filter a library
// opens as it always did.
void DialogsTest::OpenDialogHidesTwinsAndOffersTheSetsFolders() {
    // Two of the four files are @2x twins, one of them in capitals, and neither may be listed. On
    // a file system that ignores case these two names are a single file, and the expected list is
    // the same.
    QTemporaryDir dir;
    for (const char* name : {"party.dxg", "party@2x.dxg", "Party@2X.DXG", "notes.txt"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    QWidget owner;
    const std::unique_ptr<QFileDialog> dialog = QtOpenFileDialog::MakeDialog(&owner);
    // With this filter a missing name has been hidden by the dialog's proxy model and not by its
    // extension, and notes.txt proves that the other files do get through.
    dialog->selectNameFilter(QtOpenFileDialog::NameFilters().back());  // every file
    dialog->setDirectory(dir.path());
    QAbstractProxyModel* list = dialog->proxyModel();
    QVERIFY(list != nullptr);
    // The folder's rows come in from the model's own thread.
    auto* files = static_cast<QFileSystemModel*>(list->sourceModel());
    // Looked up anew each time, because a plain model index may no longer hold once rows have been
    // added.
    const auto root = [&] { return list->mapFromSource(files->index(dir.path())); };
    const auto rows = [&] {
        if (files->canFetchMore(files->index(dir.path()))) files->fetchMore(files->index(dir.path()));
        return list->rowCount(root());
    };
    // Calls rows again and again until there are exactly 2, for up to 20 seconds, since the
    // listing arrives in the background.
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 2, 20000);
    QStringList shown;
    for (int row = 0; row < list->rowCount(root()); ++row) shown << list->index(row, 0, root()).data().toString();
    // Sorted here so that the check does not depend on the order in which the dialog lists files.
    shown.sort();
    QCOMPARE(shown, (QStringList{"notes.txt", "party.dxg"}));
    const QUrl bundled =
        QUrl::fromLocalFile(QFileInfo(QString::fromStdString(zt::records::BundledLibraryPath())).absolutePath());
    // The sidebar entry is expected just when the folder of the bundled library exists on the
    // machine running the test.
    if (QFileInfo(bundled.toLocalFile()).isDir()) QVERIFY(dialog->sidebarUrls().contains(bundled));
}

// Executes one dialog object three times: a folder under the photos filter, then two pictures,
// then a library. The order matters, because the last run has to show that nothing of the picture
// choice is left over.
void DialogsTest::OpenDialogTakesAFolderOrPicturesUnderThePhotosFilter() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Отпуск"));
    const QString folder = dir.filePath(QStringLiteral("Отпуск"));
    const QString library = dir.filePath(QStringLiteral("set.dxg"));
    for (const QString& file : {folder + "/a.jpg", folder + "/b.png", library}) QFile(file).open(QIODevice::WriteOnly);
    QWidget owner;
    QtOpenFileDialog open;
    // Picks a filter as the player does, in the combo box, then answers.
    auto answer = [&](int filter, std::function<void(QFileDialog*)> choose) {
        // The filter and the callback are copied, since both are parameters of a call that has
        // ended when the timer fires.
        QTimer::singleShot(0, [&, filter, choose] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr);
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // This is the object name that Qt's own file dialog gives its filter box, so it can be
            // found just when the dialog is drawn by Qt and not by the platform.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types != nullptr);
            // Changing the index from code does not emit the activated signals, so a dialog
            // listening to them would miss the new filter; they are emitted by hand below.
            types->setCurrentIndex(filter);
            emit types->activated(filter);  // as a click in the list does
            emit types->textActivated(types->currentText());
            choose(dialog);
        });
    };
    // Starts at a value other than the expected one, so the later comparison cannot pass unless
    // the callback has run.
    QFileDialog::FileMode photosMode = QFileDialog::AnyFile;
    answer(1, [&](QFileDialog* dialog) {
        photosMode = dialog->fileMode();
        dialog->setDirectory(dir.path());
        // Under this filter, accepting a selected folder returns the folder itself and does not
        // open it.
        dialog->selectFile(folder);
        static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(open.Execute(&owner));
    QCOMPARE(photosMode, QFileDialog::ExistingFiles);
    QCOMPARE(open.Photos(), QStringList{folder});

    answer(1, [&](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        // Several names are entered in quotes, separated by blanks, and are taken relative to the
        // folder set just before. The result lists them with their full paths.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("\"a.jpg\" \"b.png\""));
        static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(open.Execute(&owner));
    QCOMPARE(open.Photos(), (QStringList{folder + "/a.jpg", folder + "/b.png"}));

    QString suffix;
    answer(0, [&](QFileDialog* dialog) {
        // Back on the library filter the default suffix must be dxg again, whatever the photos
        // filter did to it.
        suffix = dialog->defaultSuffix();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(library);
        static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(open.Execute(&owner));
    QCOMPARE(suffix, QStringLiteral("dxg"));
    // The two pictures of the run before must be gone; otherwise a caller would take the library
    // choice for a choice of photos.
    QCOMPARE(open.Photos(), QStringList());
    QCOMPARE(open.FileName(), library);
}

// First checks the labels tied to their fields, then the names spoken for particular fields, and
// last sweeps all five dialogs for a control without a name.
void DialogsTest::ControlsHaveAccessibleNamesAndLabelsTheirFields() {
    TfrmSetup setup;
    TfrmName name;
    TfrmBest best;
    TfrmRules rules;
    TfrmAbout about;
    QCOMPARE(setup.Label1->buddy(), setup.edtWidth);
    QCOMPARE(setup.Label2->buddy(), setup.edtHeight);
    QCOMPARE(name.Label1->buddy(), name.edtName);
    QCOMPARE(best.Label1->buddy(), best.lstBest);

    auto spoken = [](QWidget* widget) {
        // A widget without an interface gives an empty name, so it shows up as a failed check and
        // not as a crash.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        return iface != nullptr ? iface->text(QAccessible::Name) : QString();
    };
    // The fields that take the focus say what they hold.
    QCOMPARE(spoken(setup.edtWidth->Editor()), QStringLiteral("Ширина"));
    QCOMPARE(spoken(setup.edtHeight->Editor()), QStringLiteral("Высота"));
    QCOMPARE(spoken(name.edtName), QStringLiteral("Введите ваше имя, чемпион :"));
    // The spoken name of the list joins its label with the category shown beside it, so the
    // category needs a text first.
    best.lblNomination->setText(QStringLiteral("маленькая игра"));
    ShowActive(best);
    QCOMPARE(spoken(best.lstBest), QStringLiteral("Лучшие игроки в номинации: маленькая игра"));
    best.hide();

    for (DialogForm* form : std::initializer_list<DialogForm*>{&setup, &name, &best, &rules, &about}) {
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                                 qobject_cast<QLineEdit*>(widget) || qobject_cast<QListWidget*>(widget) ||
                                 qobject_cast<QGroupBox*>(widget) || qobject_cast<SpinEdit*>(widget);
            // Helper widgets such as a list's viewport are passed over; the kinds named above are
            // the ones a name is demanded of.
            if (!control) continue;
            QVERIFY2(!spoken(widget).isEmpty(),
                     qPrintable(form->windowTitle() + ": " + widget->metaObject()->className()));
        }
    }
}

// The best list reads as a list of its rows, one blank between the columns,
// points back to its label, and has the current row as its focused child.
void DialogsTest::BestListReadsItsRowsAndPointsToItsLabel() {
    TfrmBest best;
    // Both lines are built as BestListLine lays them out, 43 characters long: 6 + 35 + 2 and 11 +
    // 30 + 2.
    const QStringList lines = {QStringLiteral("Первый") + QString(35, u' ') + QStringLiteral("10"),
                               QStringLiteral("Orca Player") + QString(30, u' ') + QStringLiteral("24")};
    best.lstBest->addItems(lines);
    best.lblNomination->setText(QStringLiteral("маленькая игра"));
    ShowActive(best);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(best.lstBest);
    QVERIFY(list != nullptr);
    QCOMPARE(list->role(), QAccessible::List);
    // Its label, read with the category beside it.
    QList<QAccessibleInterface*> labels;
    // The relation flags are tested again for each pair, and just the interfaces that act as
    // labels are kept.
    for (const auto& [other, relation] : list->relations(QAccessible::Label))
        if (relation & QAccessible::Label) labels << other;
    // Comparing pointers works because QAccessible keeps one interface per object and returns it
    // again when asked.
    QCOMPARE(labels, QList{QAccessible::queryAccessibleInterface(best.Label1)});
    QCOMPARE(labels.front()->text(QAccessible::Name), QStringLiteral("Лучшие игроки в номинации: маленькая игра"));

    QCOMPARE(list->childCount(), 2);
    // The padding of 35 and 30 blanks shrinks to a single one, while the blank inside the second
    // name stays.
    const QString read[] = {QStringLiteral("Первый 10"), QStringLiteral("Orca Player 24")};
    // Checks that navigation agrees in all directions: from list to row, from row to its parent
    // and its index, and from the middle of its rectangle back to the same row.
    for (int row = 0; row < 2; ++row) {
        QAccessibleInterface* item = list->child(row);
        QVERIFY(item != nullptr);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), read[row]);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), row);
        QVERIFY(item->rect().isValid());
        QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }
    // Rows count from 0, so 2 is the first one past the end and must give null.
    QVERIFY(list->child(2) == nullptr);

    // The list gets the focus first, because a current row counts as focused just while the list
    // itself has it.
    best.lstBest->setFocus();
    best.lstBest->setCurrentRow(1);
    QCOMPARE(list->focusChild(), list->child(1));
    QVERIFY(list->child(1)->state().focused);
    QVERIFY(list->child(1)->state().selected);
    QVERIFY(!list->child(0)->state().focused);

    // Rows that went are gone for a client that still holds them.
    QAccessibleInterface* second = list->child(1);
    best.lstBest->clear();
    QCOMPARE(list->childCount(), 0);
    QVERIFY(!second->isValid());
    best.hide();
}

// Supplies main, which creates the application object and runs the slots. The moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
