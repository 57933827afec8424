// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program reads to screen readers where Qt's own interfaces fall
// short: the board, one-line edits, lists and links.
namespace zt::ui {

// Installs every accessible interface of ours; once per program, before the
// first query (CreateForms does it; tests that make a window alone call it).
void InstallAccessibility();

}  // namespace zt::ui
