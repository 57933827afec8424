// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace zt::ui {
namespace {

// Turns a system colour number into a colour of the application's palette. The number is a plain
// index into a table of group and role pairs, and SystemColor looks that pair up in the palette on
// each call. The order of the rows is therefore the numbering: moving or inserting one shifts the
// colours after it.
struct SystemColorRole {
    QPalette::ColorGroup Group;
    // Several numbers may share a pair: 0, 10 and 15 are all the active Button colour, while 11
    // differs from them by its group alone.
    QPalette::ColorRole Role;
};

// The 25 system colours, 0x80000000 + n, taken from the desktop palette.
constexpr SystemColorRole kSystemColors[pictures::kSystemColorCount] = {
    {QPalette::Active, QPalette::Button},           // clScrollBar
    {QPalette::Active, QPalette::Dark},             // clBackground
    {QPalette::Active, QPalette::Highlight},        // clActiveCaption
    {QPalette::Inactive, QPalette::Mid},            // clInactiveCaption
    {QPalette::Active, QPalette::Window},           // clMenu
    {QPalette::Active, QPalette::Base},             // clWindow
    {QPalette::Active, QPalette::Shadow},           // clWindowFrame
    {QPalette::Active, QPalette::WindowText},       // clMenuText
    {QPalette::Active, QPalette::Text},             // clWindowText
    {QPalette::Active, QPalette::HighlightedText},  // clCaptionText
    {QPalette::Active, QPalette::Button},           // clActiveBorder
    {QPalette::Inactive, QPalette::Button},         // clInactiveBorder
    {QPalette::Active, QPalette::Mid},              // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},        // clHighlight
    {QPalette::Active, QPalette::HighlightedText},  // clHighlightText
    {QPalette::Active, QPalette::Button},           // clBtnFace
    {QPalette::Active, QPalette::Dark},             // clBtnShadow
    {QPalette::Disabled, QPalette::Text},           // clGrayText
    {QPalette::Active, QPalette::ButtonText},       // clBtnText
    {QPalette::Disabled, QPalette::WindowText},     // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},            // clBtnHighlight
    {QPalette::Active, QPalette::Shadow},           // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight},         // cl3DLight
    {QPalette::Active, QPalette::ToolTipText},      // clInfoText
    {QPalette::Active, QPalette::ToolTipBase},      // clInfoBk
};

}  // namespace

QColor SystemColor(int n) {
    // n comes with the 0x80000000 already taken off and is not checked here: 0x80000005 arrives as
    // 5 and picks the active Base colour.
    const SystemColorRole& role = kSystemColors[n];
    // Returned by value, so the colour does not depend on the palette object living on.
    return QGuiApplication::palette().color(role.Group, role.Role);
}

}  // namespace zt::ui
