// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the bundled set's pictures in the player's language. The
// library keeps its Russian names (tools/artgen/Tiles.cpp gives them); the
// game knows what they are called in each language. A photo set keeps its
// file names.
#include <QString>
#include <string>

namespace zt::ui {

// name (UTF-8) as the player's language says it when it is one of the
// bundled set's; as it stands otherwise.
QString BundledPictureName(const std::string& name);

// Whether name is one of the bundled set's pictures.
bool IsBundledPictureName(const std::string& name);

}  // namespace zt::ui
