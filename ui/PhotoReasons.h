// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a photo was left out, in the player's language. photos/ words its
// reasons in English, as dxgtool prints them; the game's box shows them
// translated. What a reason quotes from the system (an error of the file
// system, of a decoder) stays as the system gave it.
#include <QString>

namespace zt::ui {

// reason as photos/ wrote it, in the language of the windows; a reason of
// no kind known here stays as it is.
QString ShownPhotoReason(const QString& reason);

}  // namespace zt::ui
