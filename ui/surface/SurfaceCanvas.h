// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text canvas of a DrawSurface: font, colour and brush persist like a
// canvas object's; the painter holding the back surface lives from first use
// until released. Texts are drawn at the back surface's resolution.
#include <QFont>
#include <QPainter>
#include <string_view>

#include "game/Surface.h"
#include "ui/surface/DrawSurface.h"

namespace zt::ui {

class DrawSurface::SurfaceCanvas final : public game::Canvas {
public:
    explicit SurfaceCanvas(DrawSurface& surface);

    void SetBrushClear() override;
    void SetFontSize(int points) override;
    void AddFontBold() override;
    void SetFontColor(pictures::TColor color) override;
    void TextOut(int x, int y, std::string_view utf8) override;

    // Ends the painter, so the back surface may be replaced or shown.
    void Release();

private:
    bool Begin();
    void Apply();

    DrawSurface& surface_;
    QPainter painter_;
    QFont font_;
    Pixel color_ = kOpaque;
    bool brushClear_ = false;
};

}  // namespace zt::ui
