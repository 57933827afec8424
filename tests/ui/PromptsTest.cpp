// SPDX-License-Identifier: GPL-3.0-or-later
// The error box on a screen: a path of any length keeps the box, and its OK
// button, on the screen, and both ends of the path readable.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include "ui/Prompts.h"

namespace zt::ui {

class PromptsTest : public QObject {
    Q_OBJECT

private slots:
    void LongPathsStayOnTheScreen() {
        const QString head = QStringLiteral("/home/игрок/");
        const QString tail = QStringLiteral("/Quorvel.cnf");
        const QString path = head + QString(10000, u'x') + tail;
        const QString text = QStringLiteral("Cannot create file ") + path + QStringLiteral(".");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

        const auto box = QtMessageBoxes::MakeErrorBox(nullptr, QStringLiteral("Zantrope"), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY2(screen.contains(box->frameGeometry()), "the box is larger than the screen");
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(ok != nullptr);
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        QVERIFY(box->text().startsWith(QStringLiteral("Cannot create file ") + head));
        QVERIFY(box->text().endsWith(tail + QStringLiteral(".")));
        QVERIFY(box->text().contains(QChar(0x2026)));
        QVERIFY(text.contains(path));  // the caller's text stays whole
    }

    void ShortTextsAreShownAsTheyAre() {
        const QString text = QStringLiteral("Unable to write to /home/игрок/Quorvel.ini.\nAnd a second line.");
        const auto box = QtMessageBoxes::MakeErrorBox(nullptr, QStringLiteral("Zantrope"), text);
        QCOMPARE(box->text(), text);
        // Only the word too wide is cut; the spaces and breaks around it stay.
        const QFontMetrics metrics(box->font());
        const QString cut =
            ElideLongWords(QStringLiteral("a  ") + QString(500, u'y') + QStringLiteral("\n\tb"), metrics, 100);
        QVERIFY(cut.startsWith(QStringLiteral("a  y")));
        QVERIFY(cut.endsWith(QStringLiteral("y\n\tb")));
        QVERIFY(metrics.horizontalAdvance(cut.mid(3, cut.size() - 6)) <= 100);
    }
};

}  // namespace zt::ui

QTEST_MAIN(zt::ui::PromptsTest)
#include "PromptsTest.moc"
