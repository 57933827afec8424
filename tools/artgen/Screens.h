// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPicture>
#include <optional>

namespace zt::artgen {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kAboutWidth = 471;
inline constexpr int kAboutHeight = 248;

// The language of the words drawn into the title and game-over pictures;
// the about picture carries the name alone. Named by the game's codes
// (ui/Language.cpp): ru, en, de, fr, es, it, pt_BR, pl, uk.
enum class Words { Russian, English, German, French, Spanish, Italian, PortugueseBrazil, Polish, Ukrainian };
// Every language but Russian, with its code: the folder its pictures go to.
struct OtherWords {
    Words words;
    const char* code;
};
inline constexpr OtherWords kOtherWords[] = {
    {Words::English, "en"}, {Words::German, "de"},    {Words::French, "fr"},
    {Words::Spanish, "es"}, {Words::Italian, "it"},   {Words::PortugueseBrazil, "pt_BR"},
    {Words::Polish, "pl"},  {Words::Ukrainian, "uk"},
};

// At scale 2 the same pictures with twice the pixels each way (the @2x
// copies for screens of more than one pixel per pixel).
// Without words (nullopt): the picture the other languages' words are drawn
// onto at run time.
QImage RenderTitle(int scale = 1, std::optional<Words> words = Words::Russian);     // "Game logo"
QImage RenderGameOver(int scale = 1, std::optional<Words> words = Words::Russian);  // "Game over"
// A language's words alone, as drawing commands in the 640 x 480 pixels of
// the screen, every text as outlines so that no font is needed to draw them
// again: the game draws them onto the picture without words (scaled for the
// one of twice the pixels) and so carries no copy of each picture per language.
QPicture TitleWords(Words words);
QPicture GameOverWords(Words words);
QImage RenderAbout(int scale = 1);  // the about box's picture

}  // namespace zt::artgen
