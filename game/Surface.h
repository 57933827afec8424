// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the frame loop needs of the drawing surface. The Qt layer implements
// it for the window; tests record the calls.
#include <cstdint>
#include <string_view>

#include "pictures/PictureCollection.h"
#include "pictures/Types.h"

namespace zt::game {

using pictures::Rect;
using pictures::TColor;
using pictures::TPictureCollectionItem;

// Text output onto the back surface.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetBrushClear() = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void AddFontBold() = 0;
    virtual void SetFontColor(TColor color) = 0;
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;
};

enum class SurfaceState {
    NotReady,
    Ready,
    Restored,  // ready, but the back surface lost its contents
};

class Surface {
public:
    virtual ~Surface() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual SurfaceState CheckReady() = 0;
    virtual void Present() = 0;

    virtual std::uint32_t ColorMatch(TColor color) = 0;
    virtual void Fill(std::uint32_t pixel) = 0;
    // Clipped to the surface; right and bottom edges excluded.
    virtual void FillRect(const Rect& rect, std::uint32_t pixel) = 0;

    // Held from first use until released; releasing with none held does nothing.
    virtual Canvas& GetCanvas() = 0;
    virtual void ReleaseCanvas() = 0;

    // Pictures draw their pattern cell, honouring Transparent and
    // TransparentColor; an unprepared item or a pattern out of range draws nothing.
    virtual void Draw(int x, int y, const TPictureCollectionItem& item, int pattern) = 0;
    virtual void StretchDraw(const Rect& dest, const TPictureCollectionItem& item, int pattern) = 0;
    // alpha <= 0 draws nothing, >= 255 opaque, a growing share in between.
    virtual void DrawAlpha(const Rect& dest, const TPictureCollectionItem& item, int pattern, int alpha) = 0;
};

}  // namespace zt::game
