// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PhotoReasons.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zt::ui {
namespace {

// Recognises an English reason by matching it against a table of templates, then rebuilds the
// message from the translated template with the quoted parts put back. ShownPhotoReason walks
// kReasons in order, has Pattern turn the English side into a regular expression, and fills the
// numbered places of the translation from its captures. Nothing is kept between calls: the
// expression is built anew for each entry tried.
struct Reason {
    // Outside the placeholders this must equal the incoming wording exactly, or the reason falls
    // to a more general entry or stays in English. The placeholders must stand in the order %1, %2
    // from left to right, because captures are numbered by position, not by the digit written
    // here.
    const char* english;  // as photos/ words it, %1... for what it quotes
    // The numbers refer to the captures of the English side, so a translation may put them in
    // another order. With no translation loaded, translate() gives this Russian text back.
    const char* russian;  // the translation's source
};

// The more particular first: a reason takes the first that matches it whole.
constexpr Reason kReasons[] = {
    {"not a picture (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG or HEIC expected)",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons",
                       "не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)")},
    {"cannot open: it is a FIFO, not a picture file",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не открывается: это канал FIFO, а не файл картинки")},
    {"cannot open: it is a socket, not a picture file",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не открывается: это сокет, а не файл картинки")},
    {"cannot open: it is a device, not a picture file",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не открывается: это устройство, а не файл картинки")},
    {"cannot open: %1", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не открывается: %1")},
    {"cannot read: %1", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не читается: %1")},
    {"empty file", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "пустой файл")},
    {"file is too large: %1 MB, the limit is %2 MB",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "файл слишком велик: %1 МБ, предел %2 МБ")},
    {"picture is too large: %1 x %2 is %3 megapixels, the limit is %4",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4")},
    {"not enough memory for the picture", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не хватает памяти для картинки")},
    {"damaged picture: the file is cut short",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая картинка: файл обрезан")},
    {"damaged picture: wrong checksum (CRC) of the %1 chunk",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая картинка: неверная контрольная сумма (CRC) блока %1")},
    {"damaged picture: a chunk's length is out of range",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая картинка: длина блока вне допустимого")},
    {"damaged picture: unknown GIF block",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая картинка: неизвестный блок GIF")},
    {"damaged picture: %1", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая картинка: %1")},
    {"damaged HEIC picture: %1", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая картинка HEIC: %1")},
    {"damaged SVG picture: %1", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая картинка SVG: %1")},
    {"SVG picture refers to another file (%1); only what is inside it is read",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons",
                       "картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой")},
    {"SVG picture embeds a picture that is not in base64",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "картинка SVG содержит вложенную картинку не в base64")},
    {"SVG picture embeds a picture whose size cannot be read",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "картинка SVG содержит вложенную картинку неизвестного размера")},
    {"SVG picture embeds pictures of more than %1 megapixels",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons",
                       "картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей")},
    {"damaged or too large SVG picture",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "повреждённая или слишком большая картинка SVG")},
    {"HEIC pictures cannot be read here: libheif is not installed",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "картинки HEIC здесь не читаются: не установлена libheif")},
    {"HEIC pictures cannot be read by this build (it was made without libheif)",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "картинки HEIC эта сборка не читает (она собрана без libheif)")},
    {"no reader for %1 installed (package %2)",
     QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не установлено чтение %1 (пакет %2)")},
    {"cannot list the folder: %1", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "не удалось прочитать папку: %1")},
    {"no pictures in this folder", QT_TRANSLATE_NOOP("zt::ui::PhotoReasons", "в этой папке нет картинок")},
};

QRegularExpression Pattern(const char* english) {
    QString pattern = QRegularExpression::escape(QString::fromUtf8(english));
    // escape() has put a backslash before the percent sign, so the text sought is \%1, \%2 and so
    // on; arg(n) fills only the %1 at the end of \%%1. Single digits only: %10 would become a
    // group followed by a 0.
    for (int n = 1; n <= 9; ++n) pattern.replace(QStringLiteral("\\%%1").arg(n), QStringLiteral("(.*)"));
    // Without the anchors "empty file" would also match inside a longer reason and drop the rest
    // of it. The option lets a quoted error with a line break in it match too.
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

QString ShownPhotoReason(const QString& reason) {
    // The reason for a FIFO also fits "cannot open: %1"; if that entry came first, the words about
    // the FIFO would stay in English.
    for (const Reason& known : kReasons) {
        const QRegularExpressionMatch match = Pattern(known.english).match(reason);
        if (!match.hasMatch()) continue;
        // In one pass: what a reason quotes may hold a "%2" of its own.
        const QString words = QCoreApplication::translate("zt::ui::PhotoReasons", known.russian);
        QString shown;
        for (qsizetype i = 0; i < words.size(); ++i) {
            // -1 for an ordinary character, for a percent sign before a non-digit, and for one at
            // the very end, which has no next character to look at.
            const int n = i + 1 < words.size() && words[i] == u'%' ? words[i + 1].digitValue() : -1;
            // For "file is too large: 70 MB, the limit is 64 MB" captures 1 and 2 are 70 and 64. A
            // template without placeholders has a last index of 0, so nothing is replaced; a
            // number beyond the captures is copied as it stands.
            if (n >= 1 && n <= match.lastCapturedIndex()) {
                shown += match.captured(n);
                ++i;
            } else {
                shown += words[i];
            }
        }
        return shown;
    }
    return reason;
}

}  // namespace zt::ui
