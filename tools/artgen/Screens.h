// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace zt::artgen {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kAboutWidth = 471;
inline constexpr int kAboutHeight = 248;

QImage RenderTitle();     // "Game logo"
QImage RenderGameOver();  // "Game over"
QImage RenderAbout();     // the about box's picture

}  // namespace zt::artgen
