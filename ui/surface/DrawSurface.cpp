// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/DrawSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/FrameLoop.h"
#include "pictures/Errors.h"
#include "ui/surface/Blit.h"
#include "ui/surface/Fonts.h"
#include "ui/surface/PixelColor.h"
#include "ui/surface/SurfaceCanvas.h"

namespace zt::ui {
namespace {

// 96 dots per inch, so a 12-point font is 16 pixels high as on the desktop
// the pictures were made for, whatever screen the widget is on.
constexpr int kDotsPerMeter = 3780;

struct Placement {
    int Width = 0;  // of the whole destination
    int Height = 0;
    QRect Visible;
};

// A destination of `width` x `height` device pixels, of which `visible`
// shows; nullopt when nothing shows or its size does not fit an int.
std::optional<Placement> Place(std::int64_t width, std::int64_t height, const QRect& visible) {
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max() || visible.isEmpty())
        return std::nullopt;
    return Placement{static_cast<int>(width), static_cast<int>(height), visible};
}

}  // namespace

DrawSurface::DrawSurface(QWidget* parent, std::shared_ptr<PictureCache> cache)
    : QWidget(parent),
      cache_(cache ? std::move(cache) : std::make_shared<PictureCache>()),
      prepared_(*cache_),
      canvas_(std::make_unique<SurfaceCanvas>(*this)) {
    setFixedSize(game::kSurfaceWidth, game::kSurfaceHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// The bound lists may be gone already (they are often members of the window
// this widget is a child of), so they are not touched.
DrawSurface::~DrawSurface() { canvas_->Release(); }

game::SurfaceState DrawSurface::CheckReady() {
    if (!isVisible() || window()->isMinimized()) return game::SurfaceState::NotReady;
    FitBoard();
    if (!back_.isNull()) {
        if (WantedRatio() == ratio_) return game::SurfaceState::Ready;
        ReleaseBackSurface();
    }
    if (!MakeBackSurface()) return game::SurfaceState::NotReady;
    const bool restored = hadBackSurface_;
    hadBackSurface_ = true;
    prepared_.PrepareBound();
    return restored ? game::SurfaceState::Restored : game::SurfaceState::Ready;
}

qreal DrawSurface::WantedRatio() const {
    // Below 1 the surface stays at its full size and the window shrinks it;
    // above kMaxRatio the window enlarges it.
    const qreal r = devicePixelRatio() * scale_;
    if (!(r > 1.0)) return 1.0;
    return std::min(r, kMaxRatio);
}

namespace {

// The back surface's pixels, all faulted in at once: cheaper than one fault
// per page as the first frame touches them (about half, here).
QImage FreshImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype{width} * 4;
    const std::size_t size = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
    void* p = size == 0
                  ? MAP_FAILED
                  : ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
    struct Mapping {
        void* address;
        std::size_t size;
    };
    auto* mapping = new Mapping{p, size};
    return QImage(
        static_cast<uchar*>(p), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void* info) {
            const auto* m = static_cast<Mapping*>(info);
            ::munmap(m->address, m->size);
            delete m;
        },
        mapping);
}

}  // namespace

bool DrawSurface::MakeBackSurface() {
    const qreal r = WantedRatio();
    const int width = static_cast<int>(std::lround(game::kSurfaceWidth * r));
    const int height = static_cast<int>(std::lround(game::kSurfaceHeight * r));
    QImage image = FreshImage(width, height);
    if (image.isNull()) return false;
    // The dots per inch stay 96 at any ratio: the painter scales by the ratio.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.setDevicePixelRatio(r);
    image.fill(QColor(Qt::black));
    back_ = std::move(image);
    ratio_ = r;
    // The kept copies grow with the area up to ratio 3; above it, larger
    // pictures are made per draw instead of kept (108 MB at most).
    cache_->SetAreaFactor(std::min(r * r, 9.0));
    cache_->SetSmoothEnlarging(r > 1.0);
    if (r > 1.0 && OnSharperWanted) OnSharperWanted();
    MarkDirty(back_.rect());
    return true;
}

std::int64_t DrawSurface::ToDevice(std::int64_t v) const {
    if (ratio_ == 1.0) return v;
    return static_cast<std::int64_t>(std::floor(static_cast<double>(v) * ratio_ + 0.5));
}

QRect DrawSurface::DeviceClip(const pictures::Rect& rect) const {
    const std::int64_t left = std::max<std::int64_t>(ToDevice(rect.Left), 0);
    const std::int64_t top = std::max<std::int64_t>(ToDevice(rect.Top), 0);
    const std::int64_t right = std::min<std::int64_t>(ToDevice(rect.Right), back_.width());
    const std::int64_t bottom = std::min<std::int64_t>(ToDevice(rect.Bottom), back_.height());
    if (right <= left || bottom <= top) return {};
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top));
}

void DrawSurface::ReleaseBackSurface() {
    canvas_->Release();
    prepared_.DropBound();
    cache_->Clear();
    back_ = QImage();
    dirty_ = QRect();
    covering_ = {};
    update();
}

void DrawSurface::Present() {
    if (back_.isNull() || !isVisible()) return;
    if (dirty_.isEmpty()) return;
    QRect changed = dirty_;
    if (!Unscaled()) {
        // The widget pixels that cover the changed device pixels.
        const qreal perWidget = ratio_ / scale_;
        const int left = static_cast<int>(std::floor(origin_.x() + dirty_.left() / perWidget));
        const int top = static_cast<int>(std::floor(origin_.y() + dirty_.top() / perWidget));
        const int right = static_cast<int>(std::ceil(origin_.x() + (dirty_.right() + 1) / perWidget));
        const int bottom = static_cast<int>(std::ceil(origin_.y() + (dirty_.bottom() + 1) / perWidget));
        changed = QRect(left, top, right - left, bottom - top);
    } else if (ratio_ != 1.0) {
        // The logical pixels that cover the changed device pixels.
        const int left = static_cast<int>(std::floor(dirty_.left() / ratio_));
        const int top = static_cast<int>(std::floor(dirty_.top() / ratio_));
        const int right = static_cast<int>(std::ceil((dirty_.right() + 1) / ratio_));
        const int bottom = static_cast<int>(std::ceil((dirty_.bottom() + 1) / ratio_));
        changed = QRect(left, top, right - left, bottom - top);
    }
    dirty_ = QRect();
    if (presented_) {
        update(changed);
    } else {
        // The first frame goes to the screen at once, not at the next
        // update pass a few milliseconds on.
        presented_ = true;
        repaint(changed);
    }
}

std::uint32_t DrawSurface::ColorMatch(pictures::TColor color) { return PixelColor(color); }

void DrawSurface::Fill(std::uint32_t pixel) {
    if (back_.isNull()) return;
    FillRect({0, 0, game::kSurfaceWidth, game::kSurfaceHeight}, pixel);
}

void DrawSurface::FillRect(const pictures::Rect& rect, std::uint32_t pixel) {
    if (back_.isNull()) return;
    const QRect v = DeviceClip(rect);
    if (v.isEmpty()) return;
    FillArea(back_, v, pixel | kOpaque);
    MarkDirty(v);
}

game::Canvas& DrawSurface::GetCanvas() {
    LoadBundledFonts();  // the first text drawn is the first need of the face
    return *canvas_;
}

void DrawSurface::ReleaseCanvas() { canvas_->Release(); }

SurfacePicture* DrawSurface::PreparedFor(const pictures::TPictureCollectionItem& item) {
    return prepared_.Find(item, !back_.isNull());
}

void DrawSurface::Draw(int x, int y, const pictures::TPictureCollectionItem& item, int pattern) {
    const SurfacePicture* picture = PreparedFor(item);
    if (picture == nullptr) return;
    const pictures::Rect dest{x, y,
                              static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + picture->CellWidth(),
                                                                      std::numeric_limits<int>::max())),
                              static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + picture->CellHeight(),
                                                                      std::numeric_limits<int>::max()))};
    DrawScaled(dest, item, pattern, 256);
}

void DrawSurface::StretchDraw(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item, int pattern) {
    DrawScaled(dest, item, pattern, 256);
}

void DrawSurface::DrawAlpha(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item, int pattern,
                            int alpha) {
    if (alpha <= 0) return;
    DrawScaled(dest, item, pattern, alpha >= 255 ? 256 : alpha);
}

void DrawSurface::SetHighResolution(const pictures::TPictureCollection& list,
                                    const pictures::TPictureCollection& twice) {
    for (auto& pair : highResolution_)
        if (pair.first == &list) {
            pair.second = &twice;
            return;
        }
    highResolution_.emplace_back(&list, &twice);
}

const pictures::TPictureCollectionItem& DrawSurface::SharpestOf(const pictures::TPictureCollectionItem& item) const {
    if (!(ratio_ > 1.0)) return item;
    const auto pair = std::find_if(highResolution_.begin(), highResolution_.end(),
                                   [&](const auto& p) { return p.first == item.Owner(); });
    if (pair == highResolution_.end()) return item;
    const int count = std::min(pair->first->Count(), pair->second->Count());
    for (int k = 0; k < count; ++k) {
        if (&pair->first->Item(k) != &item) continue;
        const pictures::TPictureCollectionItem& twice = pair->second->Item(k);
        const bool doubled = item.Picture && twice.Picture && twice.Picture->Width() == 2 * item.Picture->Width() &&
                             twice.Picture->Height() == 2 * item.Picture->Height();
        return doubled ? twice : item;
    }
    return item;
}

void DrawSurface::DrawScaled(const pictures::Rect& dest, const pictures::TPictureCollectionItem& original, int pattern,
                             int alpha) {
    if (back_.isNull()) return;
    const pictures::TPictureCollectionItem& item = SharpestOf(original);
    SurfacePicture* picture = PreparedFor(item);
    if (picture == nullptr || pattern < 0 || pattern >= picture->Count) return;
    const std::int64_t left = ToDevice(dest.Left);
    const std::int64_t top = ToDevice(dest.Top);
    const auto place = Place(ToDevice(dest.Right) - left, ToDevice(dest.Bottom) - top, DeviceClip(dest));
    if (!place) return;
    const QRect& v = place->Visible;
    const int sx = static_cast<int>(std::int64_t{v.left()} - left);
    const int sy = static_cast<int>(std::int64_t{v.top()} - top);
    const auto a = static_cast<std::uint32_t>(alpha);
    if (a >= 256 && !picture->Keyed && place->Width == picture->CellWidth() && place->Height == picture->CellHeight() &&
        !cache_->Contains(*picture, pattern, place->Width, place->Height)) {
        // Opaque, unkeyed and at its own size, a picture needs no scaled copy:
        // its rows go straight onto the back surface. The title at start is
        // drawn this way, sparing a frame's worth of fresh memory.
        const bool whole = sx == 0 && sy == 0 && v == back_.rect();
        // A frame draws its screen on both passes; the second changes nothing.
        if (whole && covering_.Picture == picture && covering_.Pattern == pattern && covering_.Writes == writes_ &&
            covering_.Prepared == prepared_.Changes())
            return;
        Pixel* dst = reinterpret_cast<Pixel*>(back_.bits() + v.top() * back_.bytesPerLine()) + v.left();
        cache_->RenderInto(*picture, pattern, place->Width, place->Height, sx, sy, v.width(), v.height(), dst,
                           static_cast<std::size_t>(back_.bytesPerLine()) / sizeof(Pixel));
        MarkDirty(v);
        if (whole) covering_ = {picture, pattern, writes_, prepared_.Changes()};
        return;
    }
    if (const ScaledCell* cell = cache_->Get(*picture, pattern, place->Width, place->Height)) {
        Blit(back_, v, *cell, sx, sy, picture->Keyed && cell->HasKeyPixels, picture->Key, a);
    } else {
        const ScaledCell part =
            cache_->Render(*picture, pattern, place->Width, place->Height, sx, sy, v.width(), v.height());
        Blit(back_, v, part, 0, 0, picture->Keyed && part.HasKeyPixels, picture->Key, a);
    }
    MarkDirty(v);
}

void DrawSurface::BindPictureList(const pictures::TPictureCollection& list) {
    prepared_.Bind(list);
    if (!back_.isNull()) PreparePictures(list);
}

void DrawSurface::UnbindPictureList(const pictures::TPictureCollection& list) { prepared_.Unbind(list); }

void DrawSurface::PreparePictures(const pictures::TPictureCollection& list) {
    if (back_.isNull()) throw pictures::EPictureCollectionError("TPictureCollection cannot be initialized");
    prepared_.Prepare(list);
}

void DrawSurface::paintEvent(QPaintEvent* event) {
    if ((back_.isNull() || WantedRatio() != ratio_) && OnFrameWanted) OnFrameWanted();
    QPainter painter(this);
    if (back_.isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    if (!Unscaled()) {
        // Beside the board the screen shows the board's colour; the board
        // itself goes device pixel onto device pixel unless the ratio is capped.
        const QRectF board = BoardRect();
        const QRegion beside = QRegion(event->rect()) - QRegion(board.toAlignedRect());
        const QColor backColor = QColor::fromRgb(PixelColor(game::BackColor));
        for (const QRect& r : beside) painter.fillRect(r, backColor);
        painter.drawImage(board, back_, QRectF(back_.rect()));
    } else if (back_.devicePixelRatio() == 1.0) {
        painter.drawImage(event->rect(), back_, event->rect());
    } else {
        // Drawn whole at its own ratio, device pixel onto device pixel; the
        // painter is clipped to what needs painting.
        painter.drawImage(QPointF(0, 0), back_);
    }
}

void DrawSurface::focusInEvent(QFocusEvent* event) { event->accept(); }

void DrawSurface::focusOutEvent(QFocusEvent* event) { event->accept(); }

void DrawSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint at = Unscaled() ? event->position().toPoint() : ToLogical(event->position());
    if (OnMouseDown) OnMouseDown(event->button(), at.x(), at.y());
}

QPoint DrawSurface::ToLogical(QPointF widgetPosition) const {
    const QPointF p = (widgetPosition - origin_) / scale_;
    const auto clamp = [](double v) { return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9)); };
    return {clamp(p.x()), clamp(p.y())};
}

QRectF DrawSurface::BoardRect() const {
    return {origin_, QSizeF(game::kSurfaceWidth * scale_, game::kSurfaceHeight * scale_)};
}

void DrawSurface::FitBoard() {
    // Whole 1/160ths, so that the board's 640 x 480 are whole widget pixels.
    constexpr int kUnits = game::kSurfaceWidth / 4;
    const int units = std::min(width() * kUnits / game::kSurfaceWidth, height() * kUnits / game::kSurfaceHeight);
    // Never below 1: a widget smaller than the board shows its top left part.
    scale_ = std::max(units, kUnits) / qreal(kUnits);
    origin_ = QPointF(std::max<qreal>(std::floor((width() - game::kSurfaceWidth * scale_) / 2), 0),
                      std::max<qreal>(std::floor((height() - game::kSurfaceHeight * scale_) / 2), 0));
}

void DrawSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitBoard();
    // The back surface follows at the next ready check, before the next frame.
    update();
}

}  // namespace zt::ui
