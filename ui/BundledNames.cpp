// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BundledNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <string_view>

namespace zt::ui {
namespace {

// In the order of tools/artgen/Tiles.cpp.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "пика"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "сердце"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "трефа"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "ромб"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "король"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "ферзь"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "ладья"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "слон"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "конь"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "пешка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "солнце"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "облако"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "зонт"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "трезубец"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "двойная стрелка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "звезда"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "телефон"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "чашка кофе"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "кольца"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "указующая рука"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "радиация"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "биоугроза"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "инь-ян"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "улыбка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "луна"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "ноты"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "переработка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "флаг"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "якорь"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "мечи"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "весы"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "цветок"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "шестерёнка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "атом"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "лилия"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "знак внимания"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "молния"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "ножницы"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "самолёт"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "конверт"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "знак победы"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "пишущая рука"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "карандаш"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "галочка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "крестик"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "плюс"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "рыба"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "искра"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "медаль"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "звёздочка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "ромашка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "снежинка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "ключ"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "листок"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "стрелка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "стрелка в круге"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "петля"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "домик"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "клавиатура"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "кирка и молот"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "перо"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "жезл"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "горячий источник"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "галстук-бабочка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "шашка"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "кубик"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "бесконечность"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "мишень"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "шестиугольник"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "волны"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "полукруг"),
    QT_TRANSLATE_NOOP("zt::ui::BundledNames", "три черты"),
};

}  // namespace

// Tells a bundled picture by its name alone, so a picture from elsewhere that bears one of these
// names counts as bundled too. The scan stops at the first match and does not depend on the order
// of kNames; an empty name matches nothing.
bool IsBundledPictureName(const std::string& name) {
    // The string_view makes this a comparison of contents, not of pointers. It is exact, byte for
    // byte and over the whole length: "стрелка" does not match "стрелка в круге", and "Звезда"
    // with a capital does not match "звезда".
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&](const char* n) { return std::string_view(n) == name; });
}

// The Russian name is both what the picture is called and the key of its translation, so a
// spelling changed in kNames alone would no longer be recognised here, and its translations would
// have to follow. The result is looked up anew at each call, in whatever translators are installed
// at that moment; text kept from an earlier call does not follow a change of language.
QString BundledPictureName(const std::string& name) {
    // A name outside the table passes through as it is, read as UTF-8, and is never offered to the
    // translators; an empty name comes back as an empty string.
    if (!IsBundledPictureName(name)) return QString::fromStdString(name);
    // The context must be spelled as in the QT_TRANSLATE_NOOP marks above, which only let the
    // translation tools collect the strings and leave the literals untranslated. Where no
    // installed translator knows the name, Qt returns the source text, so "звезда" stays "звезда".
    // Passing c_str() loses nothing: a name that equals an entry of the table has no zero byte
    // inside it.
    return QCoreApplication::translate("zt::ui::BundledNames", name.c_str());
}

}  // namespace zt::ui
