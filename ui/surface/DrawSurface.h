// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DXDraw of the main window: a 640 x 480 widget with a back surface that
// keeps its contents between frames. The frame loop draws through
// game::Surface; presenting asks the widget to paint what changed.
// On a screen of device pixel ratio r > 1 the back surface has r times the
// pixels each way and everything is drawn at that resolution, while the
// game's coordinates stay the 640 x 480 logical ones.
// A widget larger than 640 x 480 (the window zoomed, or full screen) shows
// the board at the largest size that fits, centred, the rest in the board's
// colour; the back surface is then made at the board's device pixels.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/Surface.h"
#include "game/Types.h"
#include "pictures/PictureCollection.h"
#include "ui/surface/PictureCache.h"
#include "ui/surface/PreparedLists.h"

namespace zt::ui {

class DrawSurface : public QWidget, public game::Surface {
    Q_OBJECT
public:
    // cache keeps the drawable copies of the pictures drawn (a new one of the
    // default budget when null); whoever gives it can see what it holds.
    explicit DrawSurface(QWidget* parent = nullptr, std::shared_ptr<PictureCache> cache = nullptr);
    ~DrawSurface() override;

    int Width() const override { return game::kSurfaceWidth; }
    int Height() const override { return game::kSurfaceHeight; }

    // NotReady while the widget is hidden, minimised or has never been shown;
    // the first ready answer makes the back surface and prepares the bound lists.
    // When the widget's device pixel ratio has changed since (the window went
    // to another screen), the back surface is remade and the answer is Restored.
    game::SurfaceState CheckReady() override;
    void Present() override;

    std::uint32_t ColorMatch(pictures::TColor color) override;
    void Fill(std::uint32_t pixel) override;
    void FillRect(const pictures::Rect& rect, std::uint32_t pixel) override;

    game::Canvas& GetCanvas() override;
    void ReleaseCanvas() override;

    void Draw(int x, int y, const pictures::TPictureCollectionItem& item, int pattern) override;
    void StretchDraw(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item, int pattern) override;
    void DrawAlpha(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item, int pattern,
                   int alpha) override;

    // Binds a picture list to this surface: it is prepared now when the
    // surface is ready, whenever the surface becomes ready or is remade, and
    // after each library read that came to its end (before the next draw).
    void BindPictureList(const pictures::TPictureCollection& list);
    // Forgets the list and what was prepared for it.
    void UnbindPictureList(const pictures::TPictureCollection& list);
    // Makes every item of list drawable on this surface. Throws
    // EPictureCollectionError "TPictureCollection cannot be initialized" when
    // the surface has no back surface.
    void PreparePictures(const pictures::TPictureCollection& list);

    // Where the back surface has more than one pixel per logical pixel, item
    // k of list is drawn from item k of twice, the same picture with twice
    // its pixels each way, when it has them. Both lists stay bound by the
    // caller; at ratio 1 twice is never drawn. One twice per list.
    void SetHighResolution(const pictures::TPictureCollection& list, const pictures::TPictureCollection& twice);
    // Called as a back surface of more than one pixel per logical pixel is
    // made, before the bound lists are prepared for it: the moment to read
    // pictures of twice the pixels that are worth their memory only there.
    std::function<void()> OnSharperWanted;

    // Shuts the back surface down: prepared copies of the bound lists are
    // dropped; the next ready check remakes it and answers Restored.
    void ReleaseBackSurface();

    // A widget position in the board's logical pixels: floor((p - origin) / scale),
    // the scale being widget pixels per logical pixel. Positions beside the
    // board come out below 0 or past 640 x 480.
    QPoint ToLogical(QPointF widgetPosition) const;
    // Where the board lies in the widget.
    QRectF BoardRect() const;

    // The widget is to be painted while the back surface is missing or made
    // for another ratio: a frame has to draw it afresh.
    std::function<void()> OnFrameWanted;

    // A press of any mouse button, in surface pixels (DXDrawMouseDown).
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;

    // round(r x 640) by round(r x 480) pixels, its device pixel ratio r.
    const QImage& BackSurface() const { return back_; }
    // The ratio of the back surface: the widget's device pixel ratio times
    // the board's scale in the widget, from 1 up to kMaxRatio (a back surface of at most 3840 x 2880,
    // 44 MB).
    qreal Ratio() const { return ratio_; }
    static constexpr qreal kMaxRatio = 6.0;
    // The text canvas's face before any size or style is set: the carried
    // sans face (registered when the canvas is first asked for), so the
    // status line looks the same on every machine.
    static QFont CanvasFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The surface shows the focus in its own frames; a change of focus needs
    // no repaint of the whole 640 x 480.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class SurfaceCanvas;

    bool MakeBackSurface();
    qreal WantedRatio() const;
    // A logical edge in device pixels. Every edge is rounded on its own, so
    // rectangles that meet in logical pixels meet in device pixels too.
    std::int64_t ToDevice(std::int64_t v) const;
    // The part of a logical rectangle on the back surface, in device pixels.
    QRect DeviceClip(const pictures::Rect& rect) const;
    // The picture prepared for item by this surface, or nullptr; a bound
    // list that finished a read since is prepared again first.
    SurfacePicture* PreparedFor(const pictures::TPictureCollectionItem& item);
    void DrawScaled(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item, int pattern, int alpha);
    // item, or its copy of twice the pixels when the back surface has more.
    const pictures::TPictureCollectionItem& SharpestOf(const pictures::TPictureCollectionItem& item) const;
    // rect in device pixels.
    void MarkDirty(const QRect& rect) {
        dirty_ |= rect;
        ++writes_;
    }

    // The board fits the widget: scale_ from its size, origin_ centres it.
    void FitBoard();
    // True when the board fills the widget at 1:1, as the window was made.
    bool Unscaled() const { return scale_ == 1.0 && origin_.isNull(); }

    QImage back_;
    qreal ratio_ = 1.0;
    qreal scale_ = 1.0;  // widget pixels per logical pixel
    QPointF origin_;
    bool hadBackSurface_ = false;
    bool presented_ = false;
    QRect dirty_;
    std::uint64_t writes_ = 0;  // every write to the back surface counts
    // The opaque picture that last covered the whole back surface, as the
    // writes and the prepared pictures stood right after it: drawn again
    // with nothing in between, it would change no pixel.
    struct Covering {
        const SurfacePicture* Picture = nullptr;
        int Pattern = 0;
        std::uint64_t Writes = 0;
        std::uint64_t Prepared = 0;
    } covering_;
    std::shared_ptr<PictureCache> cache_;
    PreparedLists prepared_;
    std::unique_ptr<SurfaceCanvas> canvas_;
    std::vector<std::pair<const pictures::TPictureCollection*, const pictures::TPictureCollection*>> highResolution_;
};

}  // namespace zt::ui
