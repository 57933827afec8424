// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the dialogs and the status line fits its place with the face
// Qt resolved: inside its control and its parent, clear of other controls
// and of other texts. Run with --without-bundled-fonts to see what a machine
// would draw if the program did not carry its faces, with --language=CODE
// for the texts of another language (en, de, fr, es, it, pt_BR, pl, uk).
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "game/FrameLoop.h"
#include "records/BestDialogs.h"
#include "ui/About.h"
#include "ui/Best.h"
#include "ui/DialogKit.h"
#include "ui/EnterName.h"
#include "ui/Language.h"
#include "ui/Rules.h"
#include "ui/Setup.h"
#include "ui/SpinEdit.h"
#include "ui/WebLabel.h"
#include "ui/surface/DrawSurface.h"

using namespace zt::ui;

namespace {

// The wrapped labels of the rules step their lines 13 pixels apart, the line
// height of the face the form was laid out for.
constexpr int kWrappedLinePitch = 13;
// Two texts side by side closer than this read as one ("team(write to ...").
constexpr int kTextGap = 4;

struct PlacedText {
    QString what;  // for messages: the control and its text
    const QWidget* owner;
    QRect text;   // where the text's lines lie, dialog coordinates
    QRect place;  // the room the control gives it, dialog coordinates
};

QString Describe(const QWidget* widget, const QString& text) {
    const QString name =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    return name + QStringLiteral(" \"") + text.left(40) + QStringLiteral("\"");
}

QRect InDialog(const QWidget* widget, const QRect& rect, const QWidget* dialog) {
    return QRect(widget->mapTo(dialog, rect.topLeft()), rect.size());
}

// The laid-out lines of a word-wrapped text in width pixels: their count and
// the widest.
QSize WrappedSize(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    return QSize(qCeil(widest), lines * kWrappedLinePitch);
}

void CollectLabel(const QLabel* label, const QWidget* dialog, std::vector<PlacedText>& out) {
    if (label->text().isEmpty()) return;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    QRect text;
    if (label->wordWrap()) {
        // Drawn line by line from the top.
        text = QRect(room.topLeft(), WrappedSize(label->text(), label->font(), room.width()));
    } else {
        text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), metrics.size(0, label->text()), room);
    }
    out.push_back(
        {Describe(label, label->text()), label, InDialog(label, text, dialog), InDialog(label, room, dialog)});
}

void CollectButton(const QPushButton* button, const QWidget* dialog, std::vector<PlacedText>& out) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    QSize size = metrics.size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        size.rwidth() += button->iconSize().width() + 4;
        size.setHeight(std::max(size.height(), button->iconSize().height()));
    }
    const QRect text = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, size, room);
    out.push_back(
        {Describe(button, button->text()), button, InDialog(button, text, dialog), InDialog(button, room, dialog)});
}

void CollectGroupTitle(const QGroupBox* group, const QWidget* dialog, std::vector<PlacedText>& out) {
    if (group->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QFontMetrics metrics(group->font());
    const QRect text(label.topLeft(), metrics.size(Qt::TextShowMnemonic, group->title()));
    out.push_back({Describe(group, group->title()), group, InDialog(group, text, dialog),
                   InDialog(group, group->rect(), dialog)});
}

void CollectEdit(const QLineEdit* edit, const QWidget* dialog, std::vector<PlacedText>& out) {
    if (edit->text().isEmpty()) return;
    const QRect room = edit->contentsRect().marginsRemoved(QMargins(2, 1, 2, 1));
    const QFontMetrics metrics(edit->font());
    const QRect text(room.topLeft(), QSize(metrics.horizontalAdvance(edit->text()), metrics.height()));
    out.push_back({Describe(edit, edit->text()), edit, InDialog(edit, text, dialog), InDialog(edit, room, dialog)});
}

void CollectList(const QListWidget* list, const QWidget* dialog, std::vector<PlacedText>& out) {
    const QFontMetrics metrics(list->font());
    const QWidget* viewport = list->viewport();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const QRect row = list->visualItemRect(item);
        const QRect text(row.topLeft(), QSize(metrics.horizontalAdvance(item->text()), metrics.height()));
        out.push_back({Describe(list, item->text()), list, InDialog(viewport, text, dialog),
                       InDialog(viewport, row & viewport->rect(), dialog)});
    }
}

// The texts of every control of dialog, as they lie now.
std::vector<PlacedText> Texts(const QWidget* dialog) {
    std::vector<PlacedText> out;
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) CollectLabel(label, dialog, out);
        if (const auto* button = qobject_cast<const QPushButton*>(w)) CollectButton(button, dialog, out);
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) CollectGroupTitle(group, dialog, out);
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) CollectEdit(edit, dialog, out);
        if (const auto* list = qobject_cast<const QListWidget*>(w)) CollectList(list, dialog, out);
    }
    return out;
}

// Controls a text must stay clear of unless it belongs to them.
std::vector<const QWidget*> Controls(const QWidget* dialog) {
    std::vector<const QWidget*> out;
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog)) continue;
        if (qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QGroupBox*>(w) != nullptr) continue;
        const bool ownEdit = qobject_cast<const QLineEdit*>(w) && !qobject_cast<SpinEdit*>(w->parent());
        const bool panel = std::strcmp(w->metaObject()->className(), "QFrame") == 0;
        if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QListWidget*>(w) ||
            qobject_cast<const SpinEdit*>(w) || ownEdit || panel) {
            out.push_back(w);
        }
    }
    return out;
}

bool Related(const QWidget* a, const QWidget* b) { return a == b || a->isAncestorOf(b) || b->isAncestorOf(a); }

// Every fault of dialog's texts, one line each; empty when all fit.
QStringList Faults(const QWidget* dialog) {
    QStringList faults;
    const std::vector<PlacedText> texts = Texts(dialog);
    const std::vector<const QWidget*> controls = Controls(dialog);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& t = texts[i];
        auto where = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        if (!t.place.contains(t.text)) {
            faults << t.what + QStringLiteral(" needs ") + where(t.text) + QStringLiteral(", has ") + where(t.place);
        }
        const QWidget* parent = t.owner->parentWidget();
        const QRect parentRoom = InDialog(parent, parent->contentsRect(), dialog);
        if (!parentRoom.contains(t.text)) {
            faults << t.what + QStringLiteral(" leaves its parent: ") + where(t.text) + QStringLiteral(" in ") +
                          where(parentRoom);
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].owner == t.owner) continue;
            if (texts[j].text.intersects(t.text)) {
                faults << t.what + QStringLiteral(" overlaps ") + texts[j].what;
            } else if (texts[j].text.intersects(t.text.adjusted(1 - kTextGap, 0, kTextGap - 1, 0))) {
                faults << t.what + QStringLiteral(" is too close to ") + texts[j].what;
            }
        }
        for (const QWidget* control : controls) {
            if (Related(control, t.owner)) continue;
            const QRect box(control->mapTo(dialog, QPoint(0, 0)), control->size());
            if (box.intersects(t.text))
                faults << t.what + QStringLiteral(" runs under ") + Describe(control, QString());
        }
    }
    return faults;
}

void ExpectFits(QWidget& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList faults = Faults(&dialog);
    QVERIFY2(faults.isEmpty(),
             qPrintable(dialog.windowTitle() + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

}  // namespace

class FitTest : public QObject {
    Q_OBJECT
private slots:
    void DialogsAndStatusUseTheCarriedFaces();
    void SetupTextsFit();
    void NameTextsFit();
    void BestTextsFit_data();
    void BestTextsFit();
    void RulesTextsFit();
    void AboutTextsFit();
    void StatusLineFitsItsStrip();
    void CheckSeesACoveredText();
};

void FitTest::DialogsAndStatusUseTheCarriedFaces() {
    TfrmBest best;
    QCOMPARE(QFontInfo(best.font()).family(), QString::fromLatin1(kSansFamily));
    QCOMPARE(QFontInfo(best.font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(best.lstBest->font()).family(), QString::fromLatin1(kMonoFamily));
    QVERIFY(QFontInfo(best.lstBest->font()).fixedPitch());
    QFont status = DrawSurface::CanvasFont();
    status.setBold(true);
    QCOMPARE(QFontInfo(status).family(), QString::fromLatin1(kSansFamily));
    QVERIFY(QFontInfo(status).bold());
}

void FitTest::SetupTextsFit() {
    TfrmSetup setup;
    setup.edtWidth->SetValue(8);
    setup.edtHeight->SetValue(8);
    ExpectFits(setup);
}

void FitTest::NameTextsFit() {
    TfrmName name;
    ExpectFits(name);
}

void FitTest::BestTextsFit_data() {
    QTest::addColumn<int>("sizeMode");
    QTest::newRow("small") << 0;
    QTest::newRow("medium") << 1;
    QTest::newRow("large") << 2;
}

void FitTest::BestTextsFit() {
    QFETCH(int, sizeMode);
    TfrmBest best;
    const auto size = static_cast<zt::records::BoardSize>(sizeMode);
    best.SetNomination(TfrmBest::tr(NominationText(size)));
    // Ten rows as wide as the table makes them: the longest name with the
    // widest count that still lines up, and short ones.
    zt::records::BestTable table;
    std::string longest;
    for (int i = 0; i < 40; ++i) longest += "Ш";
    table.push_back({longest, 999});
    table.push_back({"Аноним", 9999});
    for (int i = 0; i < 8; ++i) table.push_back({"Ж" + std::to_string(i), 100 + i});
    best.lstBest->clear();
    for (const zt::records::TBestRec& row : table) best.lstBest->addItem(BestListLine(row.Name, row.Moves));
    ExpectFits(best);
}

void FitTest::RulesTextsFit() {
    TfrmRules rules;
    ExpectFits(rules);
}

void FitTest::AboutTextsFit() {
    TfrmAbout about;
    ExpectFits(about);
}

void FitTest::StatusLineFitsItsStrip() {
    // The strip at the bottom of the 640 x 480 surface, 24 pixels high; the
    // white text at (20, 456) and its shadow one pixel right and down.
    QImage back(640, 480, QImage::Format_RGB32);
    back.setDotsPerMeterX(3780);
    back.setDotsPerMeterY(3780);
    QFont font = DrawSurface::CanvasFont();
    font.setPointSize(12);
    font.setBold(true);
    const QFontMetrics metrics(font, &back);
    const QRect strip(0, 456, 640, 24);
    for (const char* moves : {"0", "2147483647"}) {
        const QString text =
            QCoreApplication::translate("zt::ui::TfrmMain", zt::game::kMovesText) + QLatin1String(moves);
        const QRect white(QPoint(20, 456), QSize(metrics.horizontalAdvance(text), metrics.height()));
        const QRect both = white | white.translated(1, 1);
        QVERIFY2(strip.contains(both),
                 qPrintable(text + QStringLiteral(" needs %1 x %2").arg(both.width()).arg(both.height())));
    }
}

void FitTest::CheckSeesACoveredText() {
    // The check itself: a label pushed under the name edit is caught.
    TfrmName name;
    name.Label1->move(100, 24);
    name.show();
    QVERIFY(QTest::qWaitForWindowExposed(&name));
    const QStringList faults = Faults(&name);
    QVERIFY(!faults.isEmpty());
    QVERIFY(faults.join(QLatin1Char('\n')).contains(QStringLiteral("runs under")));

    // And a link that starts where the text before it ends (moved once
    // shown: the showing places a link after its text).
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const int end = about.Label3->x() + QFontMetrics(about.Label3->font()).horizontalAdvance(about.Label3->text());
    about.WebLabel2->move(end + 1, about.WebLabel2->y());
    QVERIFY(Faults(&about).join(QLatin1Char('\n')).contains(QStringLiteral("too close")));
}

int main(int argc, char** argv) {
    // The flags are ours, not QTest's: take them out before QTest reads the rest.
    std::vector<char*> args;
    std::optional<Language> language;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--language=", 11) == 0) {
            language = LanguageOfCode(argv[i] + 11);
            if (!language) {
                std::fprintf(stderr, "ui_fit_tests: no such language: %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--without-bundled-fonts") == 0) {
            // The faces' resources (assets/) taken out again, as if the
            // program did not carry them: nothing is left to register.
            Q_CLEANUP_RESOURCE(zt_fonts_rc);
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    QApplication app(count, args.data());
    LoadBundledFonts();
    if (language && !UseLanguage(*language)) {
        std::fprintf(stderr, "ui_fit_tests: the texts of %s are not all there (ours compiled in, Qt's installed)\n",
                     std::string(LanguageCode(*language)).c_str());
        return 1;
    }
    FitTest test;
    return QTest::qExec(&test, count, args.data());
}

#include "FitTest.moc"
