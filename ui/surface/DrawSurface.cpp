// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/DrawSurface.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "pictures/Errors.h"
#include "ui/surface/Fonts.h"

namespace zt::ui {
namespace {

// 96 dots per inch, so a 12-point font is 16 pixels high as on the desktop
// the pictures were made for, whatever screen the widget is on.
constexpr int kDotsPerMeter = 3780;

struct SystemColorRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// The 25 system colours, 0x80000000 + n, taken from the desktop palette.
constexpr SystemColorRole kSystemColors[pictures::kSystemColorCount] = {
    {QPalette::Active, QPalette::Button},             // clScrollBar
    {QPalette::Active, QPalette::Dark},               // clBackground
    {QPalette::Active, QPalette::Highlight},          // clActiveCaption
    {QPalette::Inactive, QPalette::Mid},              // clInactiveCaption
    {QPalette::Active, QPalette::Window},             // clMenu
    {QPalette::Active, QPalette::Base},               // clWindow
    {QPalette::Active, QPalette::Shadow},             // clWindowFrame
    {QPalette::Active, QPalette::WindowText},         // clMenuText
    {QPalette::Active, QPalette::Text},               // clWindowText
    {QPalette::Active, QPalette::HighlightedText},    // clCaptionText
    {QPalette::Active, QPalette::Button},             // clActiveBorder
    {QPalette::Inactive, QPalette::Button},           // clInactiveBorder
    {QPalette::Active, QPalette::Mid},                // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},          // clHighlight
    {QPalette::Active, QPalette::HighlightedText},    // clHighlightText
    {QPalette::Active, QPalette::Button},             // clBtnFace
    {QPalette::Active, QPalette::Dark},               // clBtnShadow
    {QPalette::Disabled, QPalette::Text},             // clGrayText
    {QPalette::Active, QPalette::ButtonText},         // clBtnText
    {QPalette::Disabled, QPalette::WindowText},       // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},              // clBtnHighlight
    {QPalette::Active, QPalette::Shadow},             // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight},           // cl3DLight
    {QPalette::Active, QPalette::ToolTipText},        // clInfoText
    {QPalette::Active, QPalette::ToolTipBase},        // clInfoBk
};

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

// Mix of src over dst with weight alpha/256, 0 < alpha < 256: red and blue
// are weighted together in one word, green in another.
inline Pixel Blend(Pixel src, Pixel dst, std::uint32_t alpha) {
    const std::uint32_t inv = 256 - alpha;
    const std::uint32_t rb = (((src & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((src & 0x00FF00u) * alpha + (dst & 0x00FF00u) * inv) >> 8) & 0x00FF00u;
    return kOpaque | rb | g;
}

// One row of a blit: n pixels of s onto d. alpha 256 copies; pixels equal
// to key are skipped when useKey. Fades blend the whole surface every frame,
// so several pixels at a time where the processor allows: red with blue and
// alpha with green sit in 16-bit lanes, weighted without unpacking, and
// s * a + d * (256 - a) stays below 2^16.
#if defined(__SSE2__)
#define ZT_BLIT_ROW_BODY(V, Load, Store, Set1x32, Set1x16, And, AndNot, Or, Srli16, Mullo16, Add16, CmpEq32) \
    const V keys = Set1x32(static_cast<int>(key));                                                          \
    const V low = Set1x32(0x00FF00FF);                                                                      \
    const V high = Set1x32(static_cast<int>(0xFF00FF00u));                                                  \
    const V a = Set1x16(static_cast<short>(alpha));                                                         \
    const V inv = Set1x16(static_cast<short>(256 - alpha));                                                 \
    constexpr int step = static_cast<int>(sizeof(V) / sizeof(Pixel));                                       \
    for (; x + step <= n; x += step) {                                                                      \
        const V src = Load(reinterpret_cast<const V*>(s + x));                                              \
        const V dst = Load(reinterpret_cast<const V*>(d + x));                                              \
        V out = src;                                                                                        \
        if (alpha < 256) {                                                                                  \
            const V rb = Srli16(Add16(Mullo16(And(src, low), a), Mullo16(And(dst, low), inv)), 8);         \
            const V ag = And(Add16(Mullo16(Srli16(src, 8), a), Mullo16(Srli16(dst, 8), inv)), high);       \
            out = Or(rb, ag);                                                                               \
        }                                                                                                   \
        if (useKey) {                                                                                       \
            const V keep = CmpEq32(src, keys);                                                              \
            out = Or(And(keep, dst), AndNot(keep, out));                                                    \
        }                                                                                                   \
        Store(reinterpret_cast<V*>(d + x), out);                                                            \
    }

int BlitRowSse2(Pixel* d, const Pixel* s, int n, bool useKey, Pixel key, std::uint32_t alpha) {
    int x = 0;
    ZT_BLIT_ROW_BODY(__m128i, _mm_loadu_si128, _mm_storeu_si128, _mm_set1_epi32, _mm_set1_epi16, _mm_and_si128,
                     _mm_andnot_si128, _mm_or_si128, _mm_srli_epi16, _mm_mullo_epi16, _mm_add_epi16,
                     _mm_cmpeq_epi32)
    return x;
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ZT_HAVE_AVX2_BLIT 1
__attribute__((target("avx2"))) int BlitRowAvx2(Pixel* d, const Pixel* s, int n, bool useKey, Pixel key,
                                                std::uint32_t alpha) {
    int x = 0;
    ZT_BLIT_ROW_BODY(__m256i, _mm256_loadu_si256, _mm256_storeu_si256, _mm256_set1_epi32, _mm256_set1_epi16,
                     _mm256_and_si256, _mm256_andnot_si256, _mm256_or_si256, _mm256_srli_epi16, _mm256_mullo_epi16,
                     _mm256_add_epi16, _mm256_cmpeq_epi32)
    return x;
}
bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif
#undef ZT_BLIT_ROW_BODY
#endif

void BlitRow(Pixel* d, const Pixel* s, int n, bool useKey, Pixel key, std::uint32_t alpha) {
    int x = 0;
#if defined(ZT_HAVE_AVX2_BLIT)
    if (HasAvx2()) x = BlitRowAvx2(d, s, n, useKey, key, alpha);
#endif
#if defined(__SSE2__)
    x += BlitRowSse2(d + x, s + x, n - x, useKey, key, alpha);
#endif
    for (; x < n; ++x) {
        if (useKey && s[x] == key) continue;
        d[x] = alpha >= 256 ? s[x] : Blend(s[x], d[x], alpha);
    }
}

void FillRow(Pixel* d, int n, Pixel pixel) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i p = _mm_set1_epi32(static_cast<int>(pixel));
    for (; x + 4 <= n; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), p);
#endif
    for (; x < n; ++x) d[x] = pixel;
}

// Copies the part of cell from (sx, sy) onto back at visible; alpha 256 is
// opaque. Pixels equal to key are left out when useKey.
void Blit(QImage& back, const QRect& visible, const ScaledCell& cell, int sx, int sy, bool useKey, Pixel key,
          std::uint32_t alpha) {
    uchar* base = back.bits();
    const qsizetype stride = back.bytesPerLine();
    const int w = visible.width();
    for (int y = 0; y < visible.height(); ++y) {
        Pixel* d = reinterpret_cast<Pixel*>(base + (visible.top() + y) * stride) + visible.left();
        const Pixel* s = cell.Pixels.data() + static_cast<std::size_t>(sy + y) * static_cast<std::size_t>(cell.Width) +
                         static_cast<std::size_t>(sx);
        if (alpha >= 256 && !useKey)
            std::memcpy(d, s, static_cast<std::size_t>(w) * sizeof(Pixel));
        else
            BlitRow(d, s, w, useKey, key, alpha);
    }
}

}  // namespace

// The text canvas: font, colour and brush persist like a canvas object's; the
// painter holding the back surface lives from first use until released.
class DrawSurface::SurfaceCanvas final : public game::Canvas {
public:
    explicit SurfaceCanvas(DrawSurface& surface) : surface_(surface), font_(CanvasFont()) {}

    void SetBrushClear() override {
        brushClear_ = true;
        Apply();
    }
    void SetFontSize(int points) override {
        if (points > 0) font_.setPointSize(points);
        Apply();
    }
    void AddFontBold() override {
        font_.setBold(true);
        Apply();
    }
    void SetFontColor(pictures::TColor color) override {
        color_ = surface_.ColorMatch(color);
        Apply();
    }
    void TextOut(int x, int y, std::string_view utf8) override {
        if (!Begin()) return;
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const QFontMetrics metrics = painter_.fontMetrics();
        painter_.drawText(QPoint(x, y + metrics.ascent()), text);
        // Glyphs may reach a little past their advance and line height.
        const int slack = metrics.height() / 2 + 2;
        const std::int64_t left = std::int64_t{x} - slack;
        const std::int64_t top = std::int64_t{y} - slack;
        surface_.MarkDirty(surface_.DeviceClip(
            {static_cast<int>(std::max<std::int64_t>(left, std::numeric_limits<int>::min())),
             static_cast<int>(std::max<std::int64_t>(top, std::numeric_limits<int>::min())),
             static_cast<int>(std::min<std::int64_t>(left + metrics.horizontalAdvance(text) + 2 * slack,
                                                     std::numeric_limits<int>::max())),
             static_cast<int>(std::min<std::int64_t>(top + metrics.height() + 2 * slack,
                                                     std::numeric_limits<int>::max()))}));
    }

    void Release() {
        if (painter_.isActive()) painter_.end();
    }

private:
    bool Begin() {
        if (painter_.isActive()) return true;
        if (surface_.back_.isNull() || !painter_.begin(&surface_.back_)) return false;
        Apply();
        return true;
    }
    void Apply() {
        if (!painter_.isActive()) return;
        painter_.setFont(font_);
        painter_.setPen(QColor::fromRgb(color_));
        painter_.setBackgroundMode(brushClear_ ? Qt::TransparentMode : Qt::OpaqueMode);
        painter_.setBackground(Qt::white);
    }

    DrawSurface& surface_;
    QPainter painter_;
    QFont font_;
    Pixel color_ = kOpaque;
    bool brushClear_ = false;
};

QFont DrawSurface::CanvasFont() {
    QFont font(QString::fromLatin1(kSansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    // Crisp single-colour glyphs: the shadow stays exactly one pixel off.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

DrawSurface::DrawSurface(QWidget* parent)
    : QWidget(parent),
      cache_(std::make_shared<PictureCache>()),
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
    if (!back_.isNull()) {
        if (WantedRatio() == ratio_) return game::SurfaceState::Ready;
        ReleaseBackSurface();
    }
    if (!MakeBackSurface()) return game::SurfaceState::NotReady;
    const bool restored = hadBackSurface_;
    hadBackSurface_ = true;
    PrepareBound();
    return restored ? game::SurfaceState::Restored : game::SurfaceState::Ready;
}

qreal DrawSurface::WantedRatio() const {
    // Below 1 the surface stays at its full size and the window shrinks it;
    // above kMaxRatio the window enlarges it.
    const qreal r = devicePixelRatio();
    if (!(r > 1.0)) return 1.0;
    return std::min(r, kMaxRatio);
}

namespace {

// The back surface's pixels, all faulted in at once: cheaper than one fault
// per page as the first frame touches them (about half, here).
QImage FreshImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype{width} * 4;
    const std::size_t size = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
    void* p = size == 0 ? MAP_FAILED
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
    cache_->SetAreaFactor(r * r);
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
    for (auto& [list, prepared] : lists_)
        if (prepared.Bound) prepared.Items.clear();
    cache_->Clear();
    back_ = QImage();
    dirty_ = QRect();
    update();
}

void DrawSurface::Present() {
    if (back_.isNull() || !isVisible()) return;
    if (dirty_.isEmpty()) return;
    QRect changed = dirty_;
    if (ratio_ != 1.0) {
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

std::uint32_t DrawSurface::ColorMatch(pictures::TColor color) {
    const auto value = static_cast<std::uint32_t>(color);
    if ((value & 0x80000000u) != 0) {
        const std::uint32_t n = value - 0x80000000u;
        if (n >= static_cast<std::uint32_t>(pictures::kSystemColorCount)) return kOpaque;
        const QPalette palette = QGuiApplication::palette();
        const SystemColorRole& role = kSystemColors[n];
        return kOpaque | (palette.color(role.Group, role.Role).rgb() & 0xFFFFFFu);
    }
    const std::uint32_t r = value & 0xFF;
    const std::uint32_t g = (value >> 8) & 0xFF;
    const std::uint32_t b = (value >> 16) & 0xFF;
    return kOpaque | r << 16 | g << 8 | b;
}

void DrawSurface::Fill(std::uint32_t pixel) {
    if (back_.isNull()) return;
    FillRect({0, 0, game::kSurfaceWidth, game::kSurfaceHeight}, pixel);
}

void DrawSurface::FillRect(const pictures::Rect& rect, std::uint32_t pixel) {
    if (back_.isNull()) return;
    const QRect v = DeviceClip(rect);
    if (v.isEmpty()) return;
    uchar* base = back_.bits();
    const qsizetype stride = back_.bytesPerLine();
    for (int y = v.top(); y <= v.bottom(); ++y) {
        FillRow(reinterpret_cast<Pixel*>(base + y * stride) + v.left(), v.width(), pixel | kOpaque);
    }
    MarkDirty(v);
}

game::Canvas& DrawSurface::GetCanvas() {
    LoadBundledFonts();  // the first text drawn is the first need of the face
    return *canvas_;
}

void DrawSurface::ReleaseCanvas() { canvas_->Release(); }

SurfacePicture* DrawSurface::PreparedFor(const pictures::TPictureCollectionItem& item) {
    const pictures::TPictureCollection* list = item.Owner();
    const auto found = lists_.find(list);
    if (found == lists_.end()) return nullptr;
    PreparedList& prepared = found->second;
    if (prepared.Bound && !back_.isNull() && list->CompletedReads() != prepared.CompletedReads) PreparePictures(*list);
    if (list->Generation() != prepared.Generation) return nullptr;
    const auto it = prepared.Items.find(&item);
    if (it == prepared.Items.end()) return nullptr;
    SurfacePicture* picture = it->second.get();
    const pictures::Graphic* g = item.Picture.get();
    if (g != picture->Source || g->Width() != picture->PictureWidth || g->Height() != picture->PictureHeight)
        return nullptr;
    return picture;
}

void DrawSurface::Draw(int x, int y, const pictures::TPictureCollectionItem& item, int pattern) {
    const SurfacePicture* picture = PreparedFor(item);
    if (picture == nullptr) return;
    const pictures::Rect dest{x, y, static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + picture->CellWidth(),
                                                                            std::numeric_limits<int>::max())),
                               static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + picture->CellHeight(),
                                                                       std::numeric_limits<int>::max()))};
    DrawScaled(dest, item, pattern, 256);
}

void DrawSurface::StretchDraw(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item,
                              int pattern) {
    DrawScaled(dest, item, pattern, 256);
}

void DrawSurface::DrawAlpha(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item, int pattern,
                            int alpha) {
    if (alpha <= 0) return;
    DrawScaled(dest, item, pattern, alpha >= 255 ? 256 : alpha);
}

void DrawSurface::DrawScaled(const pictures::Rect& dest, const pictures::TPictureCollectionItem& item, int pattern,
                             int alpha) {
    if (back_.isNull()) return;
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
    if (a >= 256 && !picture->Keyed && place->Width == picture->CellWidth() &&
        place->Height == picture->CellHeight() &&
        !cache_->Contains(*picture, pattern, place->Width, place->Height)) {
        // Opaque, unkeyed and at its own size, a picture needs no scaled copy:
        // its rows go straight onto the back surface. The title at start is
        // drawn this way, sparing a frame's worth of fresh memory.
        Pixel* dst = reinterpret_cast<Pixel*>(back_.bits() + v.top() * back_.bytesPerLine()) + v.left();
        cache_->RenderInto(*picture, pattern, place->Width, place->Height, sx, sy, v.width(), v.height(), dst,
                           static_cast<std::size_t>(back_.bytesPerLine()) / sizeof(Pixel));
        MarkDirty(v);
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
    lists_[&list].Bound = true;
    if (!back_.isNull()) PreparePictures(list);
}

void DrawSurface::UnbindPictureList(const pictures::TPictureCollection& list) { lists_.erase(&list); }

void DrawSurface::PreparePictures(const pictures::TPictureCollection& list) {
    if (back_.isNull()) throw pictures::EPictureCollectionError("TPictureCollection cannot be initialized");
    PreparedList& prepared = lists_[&list];
    prepared.Items.clear();
    prepared.Generation = list.Generation();
    prepared.CompletedReads = list.CompletedReads();
    for (int i = 0; i < list.Count(); ++i) {
        const pictures::TPictureCollectionItem& item = list.Item(i);
        const bool keyed = item.Transparent && item.TransparentColor != pictures::clNone;
        if (auto picture = cache_->Prepare(item, keyed, ColorMatch(item.TransparentColor)))
            prepared.Items.emplace(&item, std::move(picture));
    }
}

void DrawSurface::PrepareBound() {
    for (auto& [list, prepared] : lists_)
        if (prepared.Bound) PreparePictures(*list);
}

void DrawSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (back_.isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    if (back_.devicePixelRatio() == 1.0) {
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
    const QPoint at = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(event->button(), at.x(), at.y());
}

}  // namespace zt::ui
