// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces the program carries: metric twins of the ones the dialog layouts
// were made for, so every text fits and the status line looks the same on
// every machine. Registered on first need, not at start: the title screen
// draws no text of its own.
namespace zt::ui {

inline constexpr char kSansFamily[] = "Liberation Sans";
inline constexpr char kMonoFamily[] = "Liberation Mono";

// Registers the carried faces with the font database once the application
// object exists; later calls do nothing. False when a face could not be
// registered.
bool LoadBundledFonts();

}  // namespace zt::ui
