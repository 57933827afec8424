// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace zt::artgen {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kAboutWidth = 471;
inline constexpr int kAboutHeight = 248;

// The language of the words drawn into the title and game-over pictures;
// the about picture carries the name alone.
enum class Words { Russian, English };

// At scale 2 the same pictures with twice the pixels each way (the @2x
// copies for screens of more than one pixel per pixel).
QImage RenderTitle(int scale = 1, Words words = Words::Russian);     // "Game logo"
QImage RenderGameOver(int scale = 1, Words words = Words::Russian);  // "Game over"
QImage RenderAbout(int scale = 1);                                   // the about box's picture

}  // namespace zt::artgen
