// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens.h"

#include "Paint.h"
#include "Tiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace zt::artgen {

namespace {

// The name is the same in every language, so it stands outside ScreenWords and is also drawn on
// pictures made without words.
const QString kName = QStringLiteral("Zantrope");

// What the two screens say; the key name between a hint's two halves is F2.
struct ScreenWords {
    const char* titleSubtitle;
    // The halves of a hint carry their own spaces and punctuation, because PaintHint sets the
    // three pieces end to end and adds nothing between them. "Click or press " therefore ends in a
    // space, while ", aby zacząć grę" starts with its comma.
    const char* titleHintBefore;
    const char* titleHintAfter;
    const char* headline;
    const char* overSubtitle;
    const char* overHintBefore;
    const char* overHintAfter;
    const char* keysKey;    // the key of the sheet of every key, as keyboards name it
    const char* keysAfter;  // what it shows
};

// Looks the texts up by the numeric value of words, so the rows must keep the order of the enum
// and a new language needs its row at the matching place. The strings are UTF-8 and have to go
// through QString::fromUtf8.
const ScreenWords& WordsIn(Words words) {
    // In the order of Words.
    static const ScreenWords all[] = {
        {"игра на память", "Щёлкните мышью или нажмите ", ", чтобы начать игру", "Победа!", "Все пары найдены",
         "Щёлкните мышью или нажмите ", " для новой игры", "Shift+F1", " - все клавиши"},
        {"a memory game", "Click or press ", " to start a game", "Victory!", "All pairs found", "Click or press ",
         " for a new game", "Shift+F1", ": all keys"},
        {"ein Gedächtnisspiel", "Klicken oder ", " drücken, um ein Spiel zu beginnen", "Gewonnen!",
         "Alle Paare gefunden", "Klicken oder ", " drücken für ein neues Spiel", "Umschalt+F1", ": alle Tasten"},
        {"un jeu de mémoire", "Cliquez ou appuyez sur ", " pour commencer une partie", "Victoire !",
         "Toutes les paires trouvées", "Cliquez ou appuyez sur ", " pour une nouvelle partie", "Maj+F1",
         " : toutes les touches"},
        {"un juego de memoria", "Haga clic o pulse ", " para empezar una partida", "¡Victoria!",
         "Todas las parejas encontradas", "Haga clic o pulse ", " para una nueva partida", "Mayús+F1",
         ": todas las teclas"},
        {"un gioco di memoria", "Fai clic o premi ", " per iniziare una partita", "Vittoria!",
         "Tutte le coppie trovate", "Fai clic o premi ", " per una nuova partita", "Maiusc+F1", ": tutti i tasti"},
        {"um jogo da memória", "Clique ou pressione ", " para começar uma partida", "Vitória!",
         "Todos os pares encontrados", "Clique ou pressione ", " para uma nova partida", "Shift+F1",
         ": todas as teclas"},
        {"gra pamięciowa", "Kliknij lub naciśnij ", ", aby zacząć grę", "Zwycięstwo!", "Wszystkie pary znalezione",
         "Kliknij lub naciśnij ", ", aby zagrać ponownie", "Shift+F1", ": wszystkie klawisze"},
        {"гра на пам’ять", "Клацніть мишею або натисніть ", ", щоб почати гру", "Перемога!", "Усі пари знайдено",
         "Клацніть мишею або натисніть ", " для нової гри", "Shift+F1", " - усі клавіші"},
    };
    // The index is not range-checked: a value cast from outside the enum would read past the
    // table.
    return all[static_cast<int>(words)];
}

// A tile lying on the table: turned by angle degrees about its centre, with
// a shadow. face < 0 is the back.
void PaintLyingTile(QPainter& p, QPointF centre, double scale, double angle, int face) {
    // The rectangle is centred on the origin, so the rotation and the scaling below both turn
    // about the middle of the tile.
    const QRectF r(-kTileWidth / 2.0, -kTileHeight / 2.0, kTileWidth, kTileHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Points are scaled first, then rotated, then moved, the reverse of the order of these calls.
    // The shadow offsets below are thus in unscaled tile units and turn with the tile.
    p.translate(centre);
    p.rotate(angle);
    p.scale(scale, scale);

    p.setPen(Qt::NoPen);
    // Three faint layers build a soft edge. The widest (i = 3) is shifted by 7.5 and 8.5 and grown
    // by 3, the narrowest (i = 1) by 4.5 and 5.5 and grown by 1. Where all three overlap, they
    // darken the felt by about 29 percent.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawRoundedRect(r.translated(3 + i * 1.5, 4 + i * 1.5).adjusted(-i, -i, i, i), 12, 12);
    }
    // The tile pictures have board-green corners; here they lie on a lit felt,
    // so clip to the card's own outline.
    QPainterPath card;
    // Keep the 10 percent radius in step with CardPath in Tiles.cpp, or slivers of board green
    // show at the corners.
    card.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), kTileHeight * 0.10, kTileHeight * 0.10);
    // The clip comes after the shadow, which lies partly outside the card and would be cut off by
    // it. The restore at the end removes it again.
    p.setClipPath(card);
    // Rendered at twice the tile size so that drawing only ever shrinks it: the largest tile here,
    // 0.9 on a screen of scale 2, covers 1.8 times the tile size.
    const QImage image =
        face < 0 ? RenderBack(kTileWidth * 2, kTileHeight * 2) : RenderFace(face, kTileWidth * 2, kTileHeight * 2);
    p.drawImage(r, image);
    p.restore();
}

// Finds a face by its name, so the screens keep their symbols when the face table is reordered. A
// name that is not in the table gives face 0.
int FaceByName(const char* name) {
    for (int i = 0; i < FaceCount(); ++i) {
        if (FaceName(i) == QString::fromUtf8(name)) return i;
    }
    return 0;
}

// A hint line in a dark band, with the key name picked out in gold.
// asPaths: the texts as filled outlines, for words recorded to be drawn
// again where the fonts are not.
void PaintHint(QPainter& p, double cy, const QString& before, const QString& key, const QString& after, double size,
               bool asPaths, double right = 0) {
    const Fonts& fonts = LoadFonts();
    const QFont plain = MakeFont(fonts.sans, size);
    const QFont bold = MakeFont(fonts.sansBold, size, true);
    const QFontMetricsF mp(plain), mb(bold);
    // The whole line is measured before anything is drawn, each piece in its own font, because
    // both the starting point and the band depend on the total.
    const double width = mp.horizontalAdvance(before) + mb.horizontalAdvance(key) + mp.horizontalAdvance(after);
    const double height = mp.height();
    // Centred, or ending at right.
    const double left = right > 0 ? right - width : 320 - width / 2;
    // The band reaches 20 pixels past the text at either end. With right = 612 the text stops at
    // 612 and the band at 632, just inside the 640 wide screen.
    PaintBand(p, QRectF(left - 20, cy - height / 2 - 7, width + 40, height + 14), 150);

    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    // Places the baseline so that ascent and descent together are centred on cy. With cy 447,
    // ascent 18 and descent 4 the baseline is 454 and the text spans 436 to 458.
    const double baseline = cy + (mp.ascent() - mp.descent()) / 2;
    double x = left;
    // Draws one piece with its shadow a pixel down and right, then moves x on, so the calls must
    // follow reading order. An empty text draws nothing and leaves x where it is.
    auto draw = [&](const QString& text, const QFont& font, const QColor& colour) {
        if (asPaths) {
            QPainterPath path;
            path.addText(QPointF(x, baseline), font, text);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 150));
            // The shift for the shadow is undone right after it, so the coloured copy and the next
            // piece start from the unshifted position.
            p.translate(1, 1);
            p.drawPath(path);
            p.translate(-1, -1);
            p.setBrush(colour);
            p.drawPath(path);
        } else {
            p.setFont(font);
            p.setPen(QColor(0, 0, 0, 150));
            p.drawText(QPointF(x + 1, baseline + 1), text);
            p.setPen(colour);
            p.drawText(QPointF(x, baseline), text);
        }
        // The same advance that went into width, so the last piece ends exactly where the band was
        // measured for.
        x += QFontMetricsF(font).horizontalAdvance(text);
    };
    draw(before, plain, kIvory);
    draw(key, bold, kGold);
    draw(after, plain, kIvory);
    p.restore();
}

// A screen of width x height at scale, felt lit from light under it, and a
// smoothed painter on it in the screen's own pixels.
class Screen {
public:
    Screen(int width, int height, int scale, QPointF light, double lightRadius)
        : image_(width * scale, height * scale, QImage::Format_RGB32), painter_(&image_) {
        // Callers work in unscaled pixels whatever the scale: a 640 x 480 screen at scale 2 is an
        // image of 1280 x 960 with the same coordinates.
        if (scale != 1) painter_.scale(scale, scale);
        painter_.setRenderHint(QPainter::Antialiasing);
        // A new QImage holds undefined pixels, so the felt has to cover the whole area before
        // anything else is drawn.
        PaintFelt(painter_, QRectF(0, 0, width, height), light, lightRadius);
    }
    QPainter& Painter() { return painter_; }
    QImage Finish() {
        // Ends the painting before the image is handed out. The painter is inactive afterwards, so
        // this must be the last call on a Screen.
        painter_.end();
        return image_;
    }

private:
    // The image must be declared before the painter: the painter is opened on it during
    // construction and has to be destroyed first.
    QImage image_;
    QPainter painter_;
};

// Needs no asPaths switch, unlike PaintHint: PaintLettering works on an outline in either case.
void PaintSubtitle(QPainter& p, const QString& text, double size, double baseline) {
    LetterStyle style;
    style.top = QColor(255, 253, 240);
    style.bottom = QColor(222, 210, 176);
    style.rim = QColor(0, 56, 26);
    style.rimWidth = 3.0;
    style.shadowOffset = 2.5;
    style.shadowAlpha = 90;
    PaintLettering(p, CentredText(text, MakeFont(LoadFonts().sansBold, size, true), 320, baseline), style);
}

void PaintTitleWords(QPainter& p, Words words, bool asPaths) {
    const ScreenWords& say = WordsIn(words);
    PaintSubtitle(p, QString::fromUtf8(say.titleSubtitle), 30, 200);
    PaintHint(p, 447, QString::fromUtf8(say.titleHintBefore), QStringLiteral("F2"),
              QString::fromUtf8(say.titleHintAfter), 19, asPaths);
    // The hint for the sheet of keys has no first half, so the line begins with the gold key name.
    // It is set against the right edge instead of being centred.
    PaintHint(p, 24, QString(), QString::fromUtf8(say.keysKey), QString::fromUtf8(say.keysAfter), 12, asPaths, 612);
}

void PaintGameOverWords(QPainter& p, Words words, bool asPaths) {
    const ScreenWords& say = WordsIn(words);
    PaintLettering(p, CentredText(QString::fromUtf8(say.headline), MakeFont(LoadFonts().serifBold, 84, true), 320, 104),
                   LetterStyle());
    PaintSubtitle(p, QString::fromUtf8(say.overSubtitle), 28, 390);
    PaintHint(p, 447, QString::fromUtf8(say.overHintBefore), QStringLiteral("F2"), QString::fromUtf8(say.overHintAfter),
              19, asPaths);
}

// Runs one of the two word painters into a QPicture, with asPaths set so that the recording holds
// outlines and no reference to a font. Both painters need this same signature to be passed in.
QPicture Recorded(void (*paint)(QPainter&, Words, bool), Words words) {
    QPicture picture;
    QPainter p(&picture);
    // No Screen is involved here, so the hint that its constructor would set is given by hand.
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, words, true);
    // The recording is complete only once the painter has ended, so this comes before the return.
    p.end();
    return picture;
}

}  // namespace

QPicture TitleWords(Words words) { return Recorded(PaintTitleWords, words); }
QPicture GameOverWords(Words words) { return Recorded(PaintGameOverWords, words); }

QImage RenderTitle(int scale, std::optional<Words> words) {
    Screen screen(kScreenWidth, kScreenHeight, scale, QPointF(320, 200), 460);
    QPainter& p = screen.Painter();

    // A spread of tiles along the lower half: a game about to begin.
    struct Lying {
        double x, y, scale, angle;
        const char* face;
    };
    // A null face lies back up. Later entries are painted over earlier ones, so the order decides
    // which tile is on top where two overlap.
    const Lying tiles[] = {
        {70, 260, 0.72, -14, nullptr},   {180, 292, 0.72, 6, "сердце"}, {572, 256, 0.72, 12, nullptr},
        {460, 290, 0.72, -5, "звезда"},  {320, 322, 0.66, -3, nullptr}, {76, 370, 0.64, 8, "якорь"},
        {566, 370, 0.64, -10, "сердце"}, {196, 384, 0.58, -8, nullptr}, {444, 386, 0.58, 7, nullptr},
    };
    for (const Lying& t : tiles) {
        PaintLyingTile(p, QPointF(t.x, t.y), t.scale, t.angle, t.face ? FaceByName(t.face) : -1);
    }

    // The name is drawn whether or not words are wanted. The headline of the game-over screen is
    // translated, and so belongs to PaintGameOverWords.
    const Fonts& fonts = LoadFonts();
    PaintLettering(p, CentredText(kName, MakeFont(fonts.serifBold, 112, true), 320, 150), LetterStyle());
    // Other languages as the game draws them: the texts as outlines.
    if (words) PaintTitleWords(p, *words, *words != Words::Russian);
    return screen.Finish();
}

QImage RenderGameOver(int scale, std::optional<Words> words) {
    Screen screen(kScreenWidth, kScreenHeight, scale, QPointF(320, 230), 420);
    QPainter& p = screen.Painter();

    // Rays behind the cup.
    const QPointF cup(320, 236);
    p.save();
    p.setPen(Qt::NoPen);
    // 24 rays at steps of 15 degrees fill the circle. Each is 7 degrees wide with a gap of 8: ray
    // 1 runs from 11.5 to 18.5 degrees.
    for (int i = 0; i < 24; ++i) {
        QPainterPath ray;
        const double a0 = (i * 15.0 - 3.5) * M_PI / 180, a1 = (i * 15.0 + 3.5) * M_PI / 180;
        ray.moveTo(cup);
        ray.lineTo(cup + QPointF(std::cos(a0), std::sin(a0)) * 420);
        ray.lineTo(cup + QPointF(std::cos(a1), std::sin(a1)) * 420);
        ray.closeSubpath();
        // The colour has faded to nothing at 300 while the rays are 420 long, so their straight
        // outer ends are never seen.
        QRadialGradient g(cup, 300);
        g.setColorAt(0, QColor(255, 236, 150, 90));
        g.setColorAt(1, QColor(255, 236, 150, 0));
        p.setBrush(g);
        p.drawPath(ray);
    }
    p.restore();

    // Found pairs lying either side of the cup.
    struct Lying {
        double x, y, angle;
        const char* face;
    };
    // Each face appears twice, side by side, two pairs to the left and two to the right. They are
    // drawn before the cup, which covers whatever it meets.
    const Lying pairs[] = {
        {66, 178, -12, "сердце"}, {146, 214, 8, "сердце"}, {70, 280, 9, "звезда"},   {150, 318, -6, "звезда"},
        {574, 178, 12, "якорь"},  {494, 214, -8, "якорь"}, {570, 280, -9, "солнце"}, {490, 318, 6, "солнце"},
    };
    for (const Lying& t : pairs) PaintLyingTile(p, QPointF(t.x, t.y), 0.5, t.angle, FaceByName(t.face));

    // The cup.
    p.save();
    // Bowl, stem and foot are one closed outline, down the right side and back up the left. The
    // left points mirror the right ones in x, so a change on one side needs its twin on the other.
    QPainterPath bowl;
    bowl.moveTo(cup + QPointF(-62, -60));
    bowl.lineTo(cup + QPointF(62, -60));
    bowl.cubicTo(cup + QPointF(62, 10), cup + QPointF(30, 34), cup + QPointF(10, 40));
    bowl.lineTo(cup + QPointF(10, 62));
    bowl.cubicTo(cup + QPointF(10, 72), cup + QPointF(34, 76), cup + QPointF(40, 84));
    bowl.lineTo(cup + QPointF(-40, 84));
    bowl.cubicTo(cup + QPointF(-34, 76), cup + QPointF(-10, 72), cup + QPointF(-10, 62));
    bowl.lineTo(cup + QPointF(-10, 40));
    bowl.cubicTo(cup + QPointF(-30, 34), cup + QPointF(-62, 10), cup + QPointF(-62, -60));
    bowl.closeSubpath();
    QPainterPath base;
    // Begins at 84, where the foot of the bowl ends, so the two meet without a gap.
    base.addRoundedRect(QRectF(cup + QPointF(-54, 84), QSizeF(108, 22)), 4, 4);
    QPainterPath handles;
    QPainterPathStroker stroker;
    // The handles are open curves. Stroking them into outlines 11 wide gives them an area that can
    // be united with the bowl.
    stroker.setWidth(11);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath left;
    left.moveTo(cup + QPointF(-58, -44));
    left.cubicTo(cup + QPointF(-108, -46), cup + QPointF(-100, 16), cup + QPointF(-40, 20));
    QPainterPath right;
    right.moveTo(cup + QPointF(58, -44));
    right.cubicTo(cup + QPointF(108, -46), cup + QPointF(100, 16), cup + QPointF(40, 20));
    handles = stroker.createStroke(left).united(stroker.createStroke(right));
    // Merged into a single silhouette so that the lettering style treats the trophy as one shape,
    // without rims along the seams between its parts.
    const QPainterPath trophy = bowl.united(base).united(handles).simplified();

    LetterStyle gold;
    gold.rimWidth = 4;
    gold.shadowOffset = 6;
    PaintLettering(p, trophy, gold);
    // Plate on the base and a star on the bowl.
    p.setPen(QPen(QColor(70, 36, 4), 2));
    p.setBrush(QColor(40, 30, 20));
    p.drawRoundedRect(QRectF(cup + QPointF(-36, 88), QSizeF(72, 14)), 3, 3);
    // The star is taken from the font at an arbitrary large size, since FitPath brings it to the
    // box on the bowl.
    const QPainterPath star = FitPath(TextPath(QString(QChar(0x2605)), MakeFont(LoadFonts().sans, 200)),
                                      QRectF(cup + QPointF(-26, -46), QSizeF(52, 50)));
    LetterStyle ruby;
    ruby.top = QColor(255, 120, 120);
    ruby.bottom = QColor(170, 10, 30);
    ruby.rim = QColor(90, 10, 10);
    ruby.rimWidth = 3;
    ruby.shadowOffset = 2;
    ruby.shadowAlpha = 60;
    PaintLettering(p, star, ruby);
    p.restore();

    // Without words the picture stays bare, ready for the GameOverWords recording. Languages other
    // than Russian use outlines here too, as that recording does, so both ways give the same
    // shapes.
    if (words) PaintGameOverWords(p, *words, *words != Words::Russian);
    return screen.Finish();
}

QImage RenderAbout(int scale) {
    Screen screen(kAboutWidth, kAboutHeight, scale, QPointF(235, 110), 330);
    QPainter& p = screen.Painter();

    // The tiles overlap from left to right, so the last one lies on top. The name is painted after
    // them and stays in front.
    PaintLyingTile(p, QPointF(92, 172), 0.9, -10, -1);
    PaintLyingTile(p, QPointF(236, 182), 0.9, 2, FaceByName("сердце"));
    PaintLyingTile(p, QPointF(380, 172), 0.9, 10, FaceByName("звезда"));

    LetterStyle style;
    style.rimWidth = 7;
    // 235.5 is half of the width of 471.
    PaintLettering(p, CentredText(kName, MakeFont(LoadFonts().serifBold, 84, true), 235.5, 90), style);
    return screen.Finish();
}

}  // namespace zt::artgen
