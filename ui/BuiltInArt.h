// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title and game-over pictures as the program carries them (assets/):
// the Russian title, which the first frame draws, stored as it is and read
// in place; the game-over picture and both at twice the pixels compressed,
// decoded when first wanted. Every other language's title, which its first
// frame draws, is a patch of the rectangles where its words differ, laid
// over the Russian one as that lies in the program; the rest are the
// pictures without words, kept as their difference from the Russian ones,
// with that language's words drawn onto them as they are read
// (ui/LanguageArt.h), so that no language costs a copy of each picture.
#include <stdexcept>

#include "pictures/PictureCollection.h"
#include "ui/Language.h"

namespace zt::ui {

enum class BuiltInArt {
    Title,          // "Game logo"
    GameOver,       // "Game over"
    TitleTwice,     // "Game logo@2x"
    GameOverTwice,  // "Game over@2x"
};

// list read from that library, in language. Throws std::runtime_error when
// the program does not carry its pictures whole.
void ReadBuiltInArt(BuiltInArt which, Language language, pictures::TPictureCollection& list);

// The items of that library added to list, behind those it holds; the caller
// prepares the list again for its surface.
void AddBuiltInArt(BuiltInArt which, Language language, pictures::TPictureCollection& list);
// The same for a library read already (into read, which is left empty).
void AddBuiltInArt(pictures::TPictureCollection& read, pictures::TPictureCollection& list);

}  // namespace zt::ui
