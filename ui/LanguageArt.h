// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title and game-over pictures in a language other than Russian: the
// pictures without words, and that language's words drawn onto them when
// they are read. artgen records the words as outlines (:/art/<code>/Game
// logo.words, .../Game over.words, QPicture's format), so the program carries
// each language's words and not a copy of each picture.
#include "pictures/PictureCollection.h"
#include "ui/Language.h"

namespace zt::ui {

// Draws language's words onto the pictures of list named "Game logo" and
// "Game over" (640 x 480, or 1280 x 960 for those of twice the pixels),
// which are the pictures without words. Russian draws nothing: its pictures
// carry their words. A picture whose words the program lacks stays as it is.
void DrawLanguageWords(pictures::TPictureCollection& list, Language language);

// The pictures of twice the pixels without words, which the program does not
// carry: the Russian ones of twice the pixels (twice, made over in place),
// and wherever the Russian picture of its own size differs from the one
// without words (russian, plain: one picture each, of half the size), the
// pixels without words enlarged. What is enlarged lies under the words
// drawn next, or is felt.
void WordlessTwice(pictures::TPictureCollection& twice, const pictures::TPictureCollection& russian,
                   const pictures::TPictureCollection& plain);

}  // namespace zt::ui
