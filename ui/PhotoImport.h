// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set made in the game of the player's own photos, as dxgtool pack makes
// one with its defaults: read on a worker thread behind a progress dialog
// the player can cancel, saved in the player's data folder.
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace zt::ui {

class MessageBoxes;

// The library a set of `chosen` (one folder, or picture files) is saved as:
// in folder, named after the folder or the first picture.
std::string PhotoSetPath(const QStringList& chosen, const std::string& folder);

// Makes the set. Pictures that cannot be read are named in one box, with
// why; the set is made of the others when they are at least facesNeeded,
// otherwise the box says how many more it needs. Returns the library
// written, or empty when none was (cancelled, too few, a failed write: the
// last two said in a box).
std::string ImportPhotos(QWidget* parent, const QStringList& chosen, const std::string& folder, int facesNeeded,
                         MessageBoxes& messages);

}  // namespace zt::ui
