// Draws all of Mirtavo's card art and icons with QPainter and writes them as
// PNG/BMP files. Everything is vector-drawn in logical coordinates, so the @2x
// images are real redraws rather than upscaled bitmaps.

#include "core/card.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Logical units, not pixels: render multiplies them by its scale, so a face is 100x150 at 1x and
// 200x300 at 2x. Many positions further down, such as the ace picture's box, are literal numbers
// chosen for this size and do not follow if it changes.
constexpr int kCardW = 100;
constexpr int kCardH = 150;

const QColor kWhite(255, 255, 255);
const QColor kRed(205, 22, 40);
const QColor kRedLight(238, 92, 104);
const QColor kRedDark(140, 10, 26);
const QColor kBlack(24, 24, 28);

QColor suitColor(int suit)
{
    return isRedSuit(suit) ? kRed : kBlack;
}

// Font families found by loadFamily. main sets both after QGuiApplication exists and before the
// first drawing; until then they are empty.
QString g_serifFamily;
QString g_sansFamily;

// Register the font files directly so output does not depend on fontconfig's
// choice of substitute; fall back to the family name if the files are absent.
QString loadFamily(const QStringList& files, const QString& fallback)
{
    // The first file that loads and reports a family wins, so the order of the list is the order
    // of preference. addApplicationFont gives -1 for a file it cannot load, and the loop then
    // tries the next one. It needs a running QGuiApplication.
    for (const QString& f : files) {
        const int id = QFontDatabase::addApplicationFont(f);
        if (id >= 0) {
            const QStringList fams = QFontDatabase::applicationFontFamilies(id);
            if (!fams.isEmpty())
                return fams.first();
        }
    }
    std::fprintf(stderr, "cardgen: font files not found, using family \"%s\"\n",
                 qPrintable(fallback));
    // A missing font only prints a message. It does not clear g_ok, so the exit code stays 0 and
    // the art is drawn with whatever font Qt matches to this name.
    return fallback;
}

// pixelSize is in logical units: the text becomes an outline, which the painter's scale then
// enlarges like any other shape. The size is rounded and held at 1 or more, because setPixelSize
// does not accept zero or negative values.
QFont makeFont(const QString& family, qreal pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    // Unhinted outlines keep the 1x and 2x drawings identical in shape.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// Maps a path into a box, keeping its aspect ratio and centring it.
QPainterPath fitPath(const QPainterPath& p, const QRectF& box)
{
    // The real bounds of the outline are used, so a source shape may have any size or position.
    // They must not be empty, since both sides are divisors below.
    const QRectF b = p.boundingRect();
    // The smaller ratio keeps the whole shape inside the box. The diamond is 78x100, so in a 13x14
    // box the ratios are 0.167 and 0.14; 0.14 wins and the result is 10.92x14.
    const qreal s = qMin(box.width() / b.width(), box.height() / b.height());
    // QTransform applies the last call first: the shape's centre moves to the origin, is scaled
    // there, and then moves to the centre of the box. In another order the scale would also shift
    // the position.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(p);
}

// Turns a path about a given point, by the same move-to-origin and move-back steps as fitPath.
// With y pointing down, positive degrees turn clockwise on screen.
QPainterPath rotated(const QPainterPath& p, qreal degrees, QPointF around)
{
    QTransform t;
    t.translate(around.x(), around.y());
    t.rotate(degrees);
    t.translate(-around.x(), -around.y());
    return t.map(p);
}

// ---- Suit shapes, built in a 100-unit box centred on the origin -------------

QPainterPath heartShape()
{
    // Starts at the notch between the lobes, runs down the left side to the point at (0, 48) and
    // returns up the right. The right half mirrors the left in x, so a change to one control point
    // needs its twin changed too.
    QPainterPath p;
    p.moveTo(0, -26);
    p.cubicTo(-8, -46, -50, -50, -50, -14);
    p.cubicTo(-50, 12, -20, 26, 0, 48);
    p.cubicTo(20, 26, 50, 12, 50, -14);
    p.cubicTo(50, -50, 8, -46, 0, -26);
    p.closeSubpath();
    return p;
}

QPainterPath diamondShape()
{
    QPainterPath p;
    p.moveTo(0, -50);
    p.quadTo(17, -23, 39, 0);
    p.quadTo(17, 23, 0, 50);
    p.quadTo(-17, 23, -39, 0);
    p.quadTo(-17, -23, 0, -50);
    p.closeSubpath();
    return p;
}

QPainterPath spadeShape()
{
    // Clockwise from the tip: right lobe, right half of the foot, then the mirrored left side. The
    // foot ends at y = 52, slightly past the nominal box, which does no harm because fitPath
    // measures the outline itself.
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(10, -30, 50, -12, 50, 14);
    p.cubicTo(50, 38, 22, 44, 4, 28);
    p.cubicTo(6, 40, 12, 48, 22, 52);
    p.lineTo(-22, 52);
    p.cubicTo(-12, 48, -6, 40, -4, 28);
    p.cubicTo(-22, 44, -50, 38, -50, 14);
    p.cubicTo(-50, -12, -10, -30, 0, -50);
    p.closeSubpath();
    return p;
}

QPainterPath clubShape()
{
    QPainterPath leaves;
    const qreal r = 23;
    leaves.addEllipse(QPointF(0, -25), r, r);
    leaves.addEllipse(QPointF(-25, 11), r, r);
    leaves.addEllipse(QPointF(25, 11), r, r);
    QPainterPath core;
    // The centre of the card symbol lies outside all three circles: (0, 0) is 25 from the top
    // centre and about 27 from the lower ones, against a radius of 23. This triangle fills that
    // gap and gives the stem something to join, as the stem starts at y = 6 inside it.
    core.addPolygon(QPolygonF{QPointF(0, -14), QPointF(-16, 14), QPointF(16, 14)});
    core.closeSubpath();
    QPainterPath stem;
    stem.moveTo(-4, 6);
    stem.cubicTo(-5, 32, -12, 46, -22, 52);
    stem.lineTo(22, 52);
    stem.cubicTo(12, 46, 5, 32, 4, 6);
    stem.closeSubpath();
    // United instead of appended with addPath, because under the default odd-even fill the areas
    // where the core and stem overlap the leaves would become holes.
    return leaves.united(core).united(stem);
}

// A suit as the card code numbers it: 1 hearts, 2 spades, 3 clubs, 4 diamonds.
QPainterPath suitShape(int suit)
{
    using Shape = QPainterPath (*)();
    // The order of this table is the suit numbering. The index is suit - 1 with no range check, so
    // suit must be 1 to 4.
    static const Shape kShapes[] = {heartShape, spadeShape, clubShape, diamondShape};
    return kShapes[suit - 1]();
}

// ---- Card faces -------------------------------------------------------------

// Text as an outline, centred horizontally on cx with its cap height centred on
// cy. Letters with descenders ("Д") therefore sit on the same baseline as digits.
QPainterPath textPath(const QString& text, const QFont& font, qreal cx, qreal cy, qreal tracking)
{
    // A capital H, drawn on a baseline at y = 0, supplies the vertical measure for every text. If
    // its box runs from -40 to 0, its centre is -20, and cy = 75 puts the baseline at 75 + 20 = 95
    // whatever the text is.
    QPainterPath ref;
    ref.addText(0, 0, font, QStringLiteral("H"));
    const QRectF capBox = ref.boundingRect();

    QPainterPath p;
    qreal x = 0;
    // Glyphs are placed one by one, each origin at the right edge of the previous outline plus
    // tracking, instead of by the font's advance widths. Every character therefore needs a visible
    // outline: a space has an empty box whose right edge is 0, which would send x back to the
    // start.
    for (const QChar ch : text) {
        QPainterPath g;
        g.addText(x, 0, font, QString(ch));
        p.addPath(g);
        x = g.boundingRect().right() + tracking;
    }
    const QRectF b = p.boundingRect();
    // Horizontal centring uses the text's own box, vertical centring the box of the H.
    p.translate(cx - b.center().x(), cy - capBox.center().y());
    return p;
}

void drawCornerSymbols(QPainter& p, int suit)
{
    // The symbol fits a box from (6, 6) to (19, 20). The half turn about the card's centre (50,
    // 75) puts the second one, upside down, between (81, 130) and (94, 144), so both corners keep
    // the same margins.
    const QPainterPath sym = fitPath(suitShape(suit), QRectF(6, 6, 13, 14));
    p.fillPath(sym, suitColor(suit));
    p.fillPath(rotated(sym, 180, QPointF(kCardW / 2.0, kCardH / 2.0)), suitColor(suit));
}

void drawRank(QPainter& p, int rank, int suit)
{
    const QFont font = makeFont(g_serifFamily, 64, true);
    // "10" is set a little tighter so it stays well inside the card.
    const qreal tracking = rank == 10 ? 1.0 : 0.0;
    p.fillPath(textPath(rankLetter(rank), font, kCardW / 2.0, kCardH / 2.0, tracking),
               suitColor(suit));
}

// A heart wrapped in a banner with forked tails.
void drawAceHearts(QPainter& p, const QRectF& box)
{
    // The box is inset more at the sides than at top and bottom, as the banner extends past the
    // heart on both sides.
    const QPainterPath heart = fitPath(heartShape(), box.adjusted(6, 2, -6, -2));
    p.fillPath(heart, kRed);

    // Soft highlight on the left lobe.
    const QRectF hb = heart.boundingRect();
    QPainterPath shine;
    const QPointF c(hb.left() + hb.width() * 0.25, hb.top() + hb.height() * 0.27);
    // Angles count counter-clockwise from three o'clock, so 100 to 170 degrees is the upper left
    // of the circle. arcMoveTo places the pen at the start of the arc; without it arcTo would
    // first draw a line from the path's origin.
    shine.arcMoveTo(QRectF(c.x() - 8, c.y() - 8, 16, 16), 100);
    shine.arcTo(QRectF(c.x() - 8, c.y() - 8, 16, 16), 100, 70);
    p.strokePath(shine, QPen(kWhite, 2.2, Qt::SolidLine, Qt::RoundCap));

    const qreal y = hb.top() + hb.height() * 0.52;
    const qreal x0 = box.left() - 2;
    const qreal x1 = box.right() + 2;
    const qreal h = 9;

    // One banner end; dir is -1 for the left and 1 for the right and mirrors the x offsets. The
    // fork is the middle point, only 1 unit out while its neighbours are 5 out. Stroking before
    // filling lets the fill cover the inner half of the white line, leaving a rim of about 1 unit
    // outside the shape.
    auto tail = [&](qreal xEdge, qreal dir) {
        QPainterPath t;
        t.moveTo(xEdge - dir * 8, y - h / 2 + 4);
        t.lineTo(xEdge + dir * 5, y - h / 2 + 4);
        t.lineTo(xEdge + dir * 1, y + h / 2 + 2);
        t.lineTo(xEdge + dir * 5, y + h / 2 + 8);
        t.lineTo(xEdge - dir * 8, y + h / 2 + 8);
        t.closeSubpath();
        p.strokePath(t, QPen(kWhite, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.fillPath(t, kRedDark);
    };
    tail(x0, -1);
    tail(x1, 1);

    // Drawn after the tails so that it covers their inner ends, which reach 8 units back. The
    // lower edge is the upper curve shifted down by h and traced backwards: both use the offsets
    // 2, -4, 6 and 1. Changing one edge alone would make the band uneven in thickness.
    QPainterPath band;
    band.moveTo(x0, y - h / 2 + 2);
    band.cubicTo(x0 + 18, y - h / 2 - 4, x1 - 18, y - h / 2 + 6, x1, y - h / 2 + 1);
    band.lineTo(x1, y + h / 2 + 1);
    band.cubicTo(x1 - 18, y + h / 2 + 6, x0 + 18, y + h / 2 - 4, x0, y + h / 2 + 2);
    band.closeSubpath();
    p.strokePath(band, QPen(kWhite, 2.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.fillPath(band, kRedDark);

    // A thin stitched line along the banner.
    QPainterPath stitch;
    stitch.moveTo(x0 + 3, y + 1.5);
    stitch.cubicTo(x0 + 18, y - 4 + 1.5, x1 - 18, y + 6 - 0.5, x1 - 3, y + 1);
    QPen dash(kWhite, 0.8);
    // Dash lengths are multiples of the pen width: 2.5 x 0.8 is a 2 unit dash and 2.0 x 0.8 a 1.6
    // unit gap, before the pen's caps are added.
    dash.setDashPattern({2.5, 2.0});
    p.strokePath(stitch, dash);
}

// A spade with curling scrolls at its foot and a thin inner contour.
void drawAceSpades(QPainter& p, const QRectF& box)
{
    // The bottom inset of 10 leaves room for the ornament, which hangs from the foot of the spade.
    // All the scroll and dot positions below are measured from that foot and the centre line, so
    // they follow the spade if its box changes.
    const QPainterPath spade = fitPath(spadeShape(), box.adjusted(9, 0, -9, -10));
    const QRectF sb = spade.boundingRect();
    const qreal cx = sb.center().x();
    const qreal foot = sb.bottom();

    const QPen scroll(kBlack, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Each pass draws one side: a scroll that runs outwards, curls up and back in on itself, and a
    // dot beside the middle ornament. The scrolls start 1 unit above the foot, where the spade
    // painted afterwards hides their ends.
    for (const qreal dir : {-1.0, 1.0}) {
        QPainterPath s;
        s.moveTo(cx + dir * 6, foot - 1);
        s.cubicTo(cx + dir * 18, foot + 3, cx + dir * 26, foot + 6, cx + dir * 30, foot - 1);
        s.cubicTo(cx + dir * 33, foot - 7, cx + dir * 26, foot - 10, cx + dir * 23, foot - 5);
        s.cubicTo(cx + dir * 21, foot - 2, cx + dir * 25, foot, cx + dir * 26, foot - 3);
        p.strokePath(s, scroll);
        QPainterPath d;
        d.addEllipse(QPointF(cx + dir * 4, foot + 6.5), 1.6, 1.6);
        p.fillPath(d, kBlack);
    }
    QPainterPath bar;
    // The square is centred on (cx, foot + 6.5), since 4.3 + 2.2 = 6.5. The 45 degree turn about
    // the same point makes it a small diamond, level with the two dots.
    bar.addRoundedRect(QRectF(cx - 2.2, foot + 4.3, 4.4, 4.4), 1, 1);
    p.fillPath(rotated(bar, 45, QPointF(cx, foot + 6.5)), kBlack);

    p.fillPath(spade, kBlack);

    // The contour is the spade itself at 72 percent, shrunk towards a point 46 percent of the way
    // down. The path is scaled, not the painter, so the white line keeps its full width of 1.0.
    QTransform inner;
    const QPointF ic(cx, sb.top() + sb.height() * 0.46);
    inner.translate(ic.x(), ic.y());
    inner.scale(0.72, 0.72);
    inner.translate(-ic.x(), -ic.y());
    p.strokePath(inner.map(spade), QPen(kWhite, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A round badge holding a three-leaf clover.
void drawAceClubs(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    // For a box 60 wide the radius is 28.5. Half of the 2.4 pen adds 1.2, so the outer edge
    // reaches 29.7 and stays within the box.
    const qreal r = box.width() / 2 - 1.5;

    QPainterPath ring;
    ring.addEllipse(c, r, r);
    p.strokePath(ring, QPen(kBlack, 2.4));
    QPainterPath ring2;
    ring2.addEllipse(c, r - 3.5, r - 3.5);
    p.strokePath(ring2, QPen(kBlack, 0.8));

    const QPointF hub(c.x(), c.y() + 1);

    QPainterPath stem;
    // Painted before the leaves, so that they cover the place where the stem leaves the hub.
    stem.moveTo(hub);
    stem.cubicTo(hub.x() + 1, hub.y() + 8, hub.x() + 4, hub.y() + 14, hub.x() + 9, hub.y() + 19);
    p.strokePath(stem, QPen(kBlack, 2.6, Qt::SolidLine, Qt::RoundCap));

    // Each leaf is a heart with its point on the hub.
    const QPainterPath leaf = fitPath(heartShape(), QRectF(-10, -20, 20, 20));
    // Leaf and vein share local coordinates with the hub at the origin and the leaf pointing up,
    // so one transform places both.
    QPainterPath vein;
    vein.moveTo(0, -4.5);
    vein.lineTo(0, -13);

    for (const qreal angle : {0.0, 120.0, 240.0}) {
        // Points are turned about the origin first and then moved to the hub. Reversing the two
        // calls would swing the hub itself around the image. The three angles put one leaf at the
        // top and two below, with the stem running down between them.
        QTransform t;
        t.translate(hub.x(), hub.y());
        t.rotate(angle);
        p.fillPath(t.map(leaf), kBlack);
        p.strokePath(t.map(vein), QPen(kWhite, 0.9, Qt::SolidLine, Qt::RoundCap));
    }
}

// A brilliant-cut gem seen from the side, with flat-shaded facets.
void drawAceDiamonds(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    auto pt = [&](qreal x, qreal y) { return QPointF(c.x() + x, c.y() + y); };

    // Corners are named once and shared by the facets, so neighbouring facets meet exactly. The
    // top edge is at y = -15, the widest line at y = -4 and the bottom point at y = 25, all
    // relative to the centre of the box.
    const QPointF t1 = pt(-13, -15), t2 = pt(13, -15);
    const QPointF g1 = pt(-27, -4), g2 = pt(27, -4);
    const QPointF ga = pt(-9, -4), gb = pt(9, -4), gm = pt(0, -4);
    const QPointF culet = pt(0, 25);

    // One triangle of the gem with its flat colour. Five of them form the upper part and three the
    // lower; the rightmost in each part gets the darkest red.
    struct Facet
    {
        QPolygonF poly;
        QColor color;
    };
    const Facet facets[] = {
        {{g1, t1, ga}, kRedLight},    {{t1, gm, ga}, kRed},        {{t1, t2, gm}, kRedLight},
        {{t2, gb, gm}, kRed},         {{t2, g2, gb}, kRedDark},    {{g1, ga, culet}, kRed},
        {{ga, gb, culet}, kRedLight}, {{gb, g2, culet}, kRedDark},
    };
    for (const Facet& f : facets) {
        QPainterPath fp;
        fp.addPolygon(f.poly);
        fp.closeSubpath();
        p.fillPath(fp, f.color);
    }
    // Edges need a second pass over the facets. If each were stroked right after its fill, the
    // fill of the next facet would cover half of the line they share.
    const QPen edge(kWhite, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const Facet& f : facets) {
        QPainterPath fp;
        fp.addPolygon(f.poly);
        fp.closeSubpath();
        p.strokePath(fp, edge);
    }

    // A four-pointed star reaching s units from its centre. All four curves use the centre as
    // their control point, which pulls the sides inwards and leaves thin points.
    auto sparkle = [&](QPointF at, qreal s) {
        QPainterPath sp;
        sp.moveTo(at.x(), at.y() - s);
        sp.quadTo(at.x(), at.y(), at.x() + s, at.y());
        sp.quadTo(at.x(), at.y(), at.x(), at.y() + s);
        sp.quadTo(at.x(), at.y(), at.x() - s, at.y());
        sp.quadTo(at.x(), at.y(), at.x(), at.y() - s);
        sp.closeSubpath();
        p.fillPath(sp, kRed);
    };
    // All three lie outside the gem, where red shows against the white card.
    sparkle(pt(22, -19), 5);
    sparkle(pt(-24, 10), 3.2);
    sparkle(pt(16, 12), 2.4);
}

void drawAce(QPainter& p, int suit)
{
    // The letter is centred at y = 40 and the picture fills y 61 to 121, which keeps both clear of
    // the lower corner symbol starting at about y = 130.
    const QFont font = makeFont(g_serifFamily, 34, true);
    p.fillPath(textPath(QStringLiteral("Т"), font, kCardW / 2.0, 40, 0), suitColor(suit));

    // In the card code's order of suits, as suitShape.
    using AcePainter = void (*)(QPainter&, const QRectF&);
    static const AcePainter kAces[] = {drawAceHearts, drawAceSpades, drawAceClubs, drawAceDiamonds};
    // Unchecked index as in suitShape, so suit must be 1 to 4. The painters receive a square box;
    // drawAceClubs takes its radius from the width alone.
    kAces[suit - 1](p, QRectF(20, 61, 60, 60));
}

void drawFace(QPainter& p, int rank, int suit)
{
    // The fill must come first, as it covers the whole card, including its square corners.
    p.fillRect(QRectF(0, 0, kCardW, kCardH), kWhite);
    drawCornerSymbols(p, suit);
    if (rank == kAceRank)
        drawAce(p, suit);
    else
        drawRank(p, rank, suit);
}

// ---- Card back --------------------------------------------------------------

void drawBack(QPainter& p)
{
    const QColor base(18, 44, 108);
    const QColor line(62, 104, 182);
    const QColor dot(120, 158, 222);

    p.fillRect(QRectF(0, 0, kCardW, kCardH), base);

    const QRectF field(8, 8, kCardW - 16, kCardH - 16);
    // The clip trims the lattice and dots to the inner field. It has to be undone by the restore
    // further down, because the white border at 5.5 lies outside the field, which begins at 8.
    p.save();
    p.setClipRect(field);
    const qreal step = 10;
    const QPen lattice(line, 0.8);
    // Every k starts two diagonals at the top edge, one going right and one left, each 150 across
    // and 150 down. The range has to begin at -150 for the right-going lines to reach the lower
    // left corner, and end at 250 for the left-going ones to reach the lower right.
    for (qreal k = -kCardH; k <= kCardW + kCardH; k += step) {
        QPainterPath a;
        a.moveTo(k, 0);
        a.lineTo(k + kCardH, kCardH);
        QPainterPath b;
        b.moveTo(k, 0);
        b.lineTo(k - kCardH, kCardH);
        p.strokePath(a, lattice);
        p.strokePath(b, lattice);
    }
    // A small diamond in every cell of the lattice.
    for (qreal y = -step; y <= kCardH + step; y += step) {
        for (qreal x = 0; x <= kCardW + step; x += step) {
            QPainterPath d;
            // The half step in y puts the dot midway between crossings. For example (10, 5) is
            // surrounded by the crossings (10, 0), (10, 10), (5, 5) and (15, 5).
            const qreal cx = x;
            const qreal cy = y + step / 2;
            d.moveTo(cx, cy - 1.6);
            d.lineTo(cx + 1.6, cy);
            d.lineTo(cx, cy + 1.6);
            d.lineTo(cx - 1.6, cy);
            d.closeSubpath();
            p.fillPath(d, dot);
        }
    }
    p.restore();

    QPainterPath border;
    border.addRoundedRect(QRectF(5.5, 5.5, kCardW - 11, kCardH - 11), 3, 3);
    p.strokePath(border, QPen(kWhite, 1.2));
    QPainterPath border2;
    border2.addRect(field);
    p.strokePath(border2, QPen(line, 0.8));

    // Central medallion with the four suits.
    const QPointF c(kCardW / 2.0, kCardH / 2.0);
    QPainterPath medal;
    medal.moveTo(c.x(), c.y() - 21);
    medal.lineTo(c.x() + 17, c.y());
    medal.lineTo(c.x(), c.y() + 21);
    medal.lineTo(c.x() - 17, c.y());
    medal.closeSubpath();
    // Filled with the background colour to blot out the lattice, so that the white suits stand on
    // a plain field.
    p.fillPath(medal, base);
    p.strokePath(medal, QPen(kWhite, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath disc;
    disc.addEllipse(c, 10.5, 10.5);
    p.strokePath(disc, QPen(dot, 0.8));

    // Each suit at its point, drawn in this order: spades above, hearts right, clubs below,
    // diamonds left. A suit is numbered as the card code numbers it.
    const struct
    {
        int suit;
        QPointF offset;
    } points[] = {{2, {0, -5}}, {1, {5, 0}}, {3, {0, 5}}, {4, {-5, 0}}};
    // Each suit sits in a 6 unit box centred 5 units from the middle, so it spans 2 to 8 units
    // outwards and stays within the ring of radius 10.5. The symbols all stand upright.
    for (const auto& point : points) {
        const QPointF at = c + point.offset;
        p.fillPath(fitPath(suitShape(point.suit), QRectF(at.x() - 3, at.y() - 3, 6, 6)), kWhite);
    }
}

// ---- Icons ------------------------------------------------------------------

void drawStartIcon(QPainter& p)
{
    // The icon painters work in a 32x32 logical square. The 1.2 pen reaches 0.6 beyond this
    // rectangle, so the outline ends 0.4 inside the image and is not cut off.
    QPainterPath sq;
    sq.addRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    p.fillPath(sq, QColor(28, 84, 196));
    p.strokePath(sq, QPen(QColor(14, 44, 120), 1.2));

    QPainterPath inner;
    inner.addRoundedRect(QRectF(3, 3, 26, 26), 2.5, 2.5);
    p.strokePath(inner, QPen(QColor(78, 136, 232), 0.8));

    const QFont f = makeFont(g_sansFamily, 26, true);
    QPainterPath ref;
    ref.addText(0, 0, f, QStringLiteral("$"));
    // Centred by the sign's own box in both directions, unlike textPath, because there is no
    // neighbouring text whose baseline it should share.
    const QRectF b = ref.boundingRect();
    QPainterPath dollar = ref.translated(16 - b.center().x(), 16 - b.center().y());
    // The shadow is the same outline moved slightly down and right, and has to be painted before
    // the yellow sign.
    p.fillPath(dollar.translated(0.8, 0.9), QColor(10, 34, 96));
    p.fillPath(dollar, QColor(255, 212, 20));
}

void drawTableIcon(QPainter& p)
{
    // 15.5 is the middle of pixel 15, so the 1 unit black lines fill exactly one row or column of
    // pixels at 1x and stay sharp. The dot at the end covers that same centre pixel.
    const QPointF c(15.5, 15.5);
    QPainterPath cross;
    const qreal gap = 3, len = 13;
    cross.moveTo(c.x() - len, c.y());
    cross.lineTo(c.x() - gap, c.y());
    cross.moveTo(c.x() + gap, c.y());
    cross.lineTo(c.x() + len, c.y());
    cross.moveTo(c.x(), c.y() - len);
    cross.lineTo(c.x(), c.y() - gap);
    cross.moveTo(c.x(), c.y() + gap);
    cross.lineTo(c.x(), c.y() + len);
    QPainterPath ring;
    ring.addEllipse(c, 8, 8);
    // Both wide white strokes go down before any black one, giving the lines a light rim of about
    // 1 unit that shows on dark backgrounds. Finishing the cross first would let the white of the
    // ring cut through its black arms.
    p.strokePath(cross, QPen(kWhite, 3.0, Qt::SolidLine, Qt::SquareCap));
    p.strokePath(ring, QPen(kWhite, 3.6));
    p.strokePath(cross, QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    // A slightly heavier ring reads as solid black despite antialiasing.
    p.strokePath(ring, QPen(Qt::black, 1.5));
    QPainterPath dot;
    dot.addRect(QRectF(15, 15, 1, 1));
    p.fillPath(dot, Qt::black);
}

void drawSettingsIcon(QPainter& p)
{
    const QPen outline(QColor(30, 30, 34), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // All cards start as the same upright rectangle and are turned about this point below them,
    // which spreads them like a hand. Array order is painting order, so the last card ends up in
    // front.
    const QPointF pivot(16, 29);
    struct Card
    {
        qreal angle;
        QColor color;
    };
    const Card cards[] = {
        {-28, QColor(222, 38, 44)}, {-4, QColor(250, 206, 30)}, {20, QColor(40, 170, 72)}};
    for (const Card& card : cards) {
        QPainterPath r;
        r.addRoundedRect(QRectF(8.5, 5.5, 14, 20), 2, 2);
        r = rotated(r, card.angle, pivot);
        p.fillPath(r, card.color);
        p.strokePath(r, outline);
    }
    // Exclamation mark on the front (green) card.
    QPainterPath mark;
    mark.moveTo(14.6, 9.5);
    mark.lineTo(16.4, 9.5);
    mark.lineTo(16.0, 18.0);
    mark.lineTo(15.0, 18.0);
    mark.closeSubpath();
    mark.addEllipse(QPointF(15.5, 21.0), 1.3, 1.3);
    // The mark is laid out on the upright card, whose centre line is x = 15.5, and then turned
    // with the angle and pivot of the front card. The 20 here must match that card's angle in the
    // array.
    p.fillPath(rotated(mark, 20, pivot), Qt::black);
}

void drawCursor(QPainter& p)
{
    // Pixel art, so it stays sharp at its native size. Row 0 is y = 1 and column
    // 0 is x = 1, putting the tip (the hot spot) on pixel (1, 1).
    static const char* const rows[] = {
        "B",        "BB",       "BWB",       "BWWB",       "BWWWB",       "BWWWWB",
        "BWWWWWB",  "BWWWWWWB", "BWWWWWWWB", "BWWWWWWWWB", "BWWWWWBBBBB", "BWWBWWB",
        "BWB BWWB", "BB  BWWB", "B    BWWB", "     BWWB",  "      BB",
    };
    // The hint is not restored, which affects nothing else because render makes a new painter for
    // each image.
    p.setRenderHint(QPainter::Antialiasing, false);
    int y = 1;
    for (const char* row : rows) {
        // Rows may differ in length, as each is read to its terminator. A space paints nothing and
        // leaves the pixel transparent, as does the area right of a row's end.
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == 'B')
                p.fillRect(QRectF(x + 1, y, 1, 1), Qt::black);
            else if (row[x] == 'W')
                p.fillRect(QRectF(x + 1, y, 1, 1), kWhite);
        }
        ++y;
    }
}

// ---- Output -----------------------------------------------------------------

using Painter = std::function<void(QPainter&)>;

// Creates the image, scales the painter and lets draw work in logical units, so the same drawing
// code serves every size. Only the scale differs between them: 32x32 at scale 8 gives 256x256.
QImage render(int w, int h, qreal scale, bool opaque, const Painter& draw)
{
    QImage img(qRound(w * scale), qRound(h * scale),
               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be filled before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    if (opaque)
        img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(scale, scale);
    draw(p);
    // The painter is finished before the image is handed back, so nothing is still drawing on it
    // when the caller uses it.
    p.end();
    return img;
}

// Flat art rarely needs more than 256 colours; when it fits, an exact palette
// makes the files smaller without changing a single pixel.
QImage compact(const QImage& src)
{
    // Gives one 32-bit value with plain alpha per pixel, whatever format came in, so that whole
    // pixels can be compared and also used as palette entries.
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> colors;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            colors.emplace(row[x], 0);
            // Stops at the 257th colour and returns the original image untouched. Exactly 256
            // still fits, since the indexes 0 to 255 fill one byte.
            if (colors.size() > 256)
                return src;
        }
    }
    QList<QRgb> table;
    // The map is sorted by colour value, so the palette order depends only on the set of colours,
    // not on where they occur. index is a reference into the map, which the pixel loop below then
    // reads.
    for (auto& [rgb, index] : colors) {
        index = int(table.size());
        table.append(rgb);
    }
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        // Rows are fetched one at a time because QImage may pad each to a multiple of four bytes;
        // a 1x face at one byte per pixel is 100 wide, but other widths need not divide evenly.
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            dst[x] = uchar(colors[row[x]]);
    }
    return out;
}

// Cleared by a failed write and never set again. The run goes on to the remaining files, and main
// turns the flag into the exit code.
bool g_ok = true;

void save(const QImage& img, const QString& path, const char* format)
{
    QImageWriter w(path, format);
    // For PNG the quality value controls compression, not fidelity: 0 asks for the strongest
    // compression and the pixels stay the same.
    if (qstrcmp(format, "png") == 0)
        w.setQuality(0);
    if (!w.write(img)) {
        std::fprintf(stderr, "cardgen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(w.errorString()));
        g_ok = false;
    }
}

// Route for the cards and icons. The BMP back and the contact sheet call save directly and so skip
// the palette step.
void savePng(const QImage& img, const QString& path)
{
    save(compact(img), path, "png");
}

} // namespace

int main(int argc, char** argv)
{
    // Must happen before the QGuiApplication is created, since that is when the platform plugin is
    // chosen. It lets the tool run without a display, while a value already set by the user is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("mirtavo-cardgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws Mirtavo's cards and icons."));
    parser.addHelpOption();
    const QCommandLineOption outOpt(QStringLiteral("out"),
                                    QStringLiteral("Output directory (normally assets/)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption sheetOpt(QStringLiteral("contact-sheet"),
                                      QStringLiteral("Also write all faces on one sheet."),
                                      QStringLiteral("FILE"));
    parser.addOption(outOpt);
    parser.addOption(sheetOpt);
    // Handles --help and unknown options by ending the program itself, so the code below sees only
    // valid options.
    parser.process(app);
    if (!parser.isSet(outOpt)) {
        std::fprintf(stderr, "cardgen: --out DIR is required\n");
        // 2 marks wrong usage, as opposed to 1 for files that could not be written.
        return 2;
    }

    g_serifFamily = loadFamily({QStringLiteral("/usr/share/fonts/truetype/liberation/"
                                               "LiberationSerif-Bold.ttf"),
                                QStringLiteral("/usr/share/fonts/truetype/dejavu/"
                                               "DejaVuSerif-Bold.ttf")},
                               QStringLiteral("Liberation Serif"));
    g_sansFamily = loadFamily({QStringLiteral("/usr/share/fonts/truetype/liberation/"
                                              "LiberationSans-Bold.ttf"),
                               QStringLiteral("/usr/share/fonts/truetype/dejavu/"
                                              "DejaVuSans-Bold.ttf")},
                              QStringLiteral("Liberation Sans"));

    // mkpath creates missing parents and accepts existing directories. Its result is not tested
    // here; a directory that could not be made shows up as failed writes in save.
    const QString outDir = QDir(parser.value(outOpt)).absolutePath();
    QDir().mkpath(outDir + QStringLiteral("/cards"));
    QDir().mkpath(outDir + QStringLiteral("/icons"));

    // Draws the same art twice and writes it under base, a path relative to outDir without
    // extension. The @2x suffix is Qt's naming convention for the high-resolution twin of an
    // image.
    auto emitPair = [&](const QString& base, int w, int h, bool opaque, const Painter& draw) {
        savePng(render(w, h, 1, opaque, draw), outDir + '/' + base + QStringLiteral(".png"));
        savePng(render(w, h, 2, opaque, draw), outDir + '/' + base + QStringLiteral("@2x.png"));
    };

    // Each face is named by its card code, as the game looks it up.
    const CardTableArray cards = buildCardTable();
    for (const CardCode code : cards) {
        emitPair(QStringLiteral("cards/") + QString::number(code), kCardW, kCardH, true,
                 [=](QPainter& p) { drawFace(p, cardRank(code), cardSuit(code)); });
    }
    emitPair(QStringLiteral("cards/back"), kCardW, kCardH, true, drawBack);

    // The user-replaceable back beside the program: plain 24-bit BMP.
    save(render(kCardW, kCardH, 1, true, drawBack).convertToFormat(QImage::Format_RGB888),
         outDir + QStringLiteral("/рубашка.bmp"), "bmp");

    const struct
    {
        const char* name;
        Painter draw;
    } icons[] = {
        {"start", drawStartIcon},
        {"table", drawTableIcon},
        {"settings", drawSettingsIcon},
        {"cursor", drawCursor},
    };
    for (const auto& icon : icons) {
        const QString name = QStringLiteral("icons/") + QLatin1String(icon.name) + ".png";
        // Not opaque, so the area around the drawing stays transparent.
        savePng(render(32, 32, 1, false, icon.draw), outDir + '/' + name);
    }
    savePng(render(32, 32, 8, false, drawStartIcon),
            outDir + QStringLiteral("/icons/mirtavo-256.png"));

    if (parser.isSet(sheetOpt)) {
        constexpr int kGap = 6, kMargin = 12;
        // 13 columns and 4 rows with gaps between them and a margin around: 24 + 1300 + 72 = 1396
        // wide and 24 + 600 + 18 = 642 high.
        QImage sheet(kMargin * 2 + 13 * kCardW + 12 * kGap, kMargin * 2 + 4 * kCardH + 3 * kGap,
                     QImage::Format_RGB32);
        sheet.fill(QColor(22, 96, 52));
        QPainter p(&sheet);
        // A row for each suit, its cards from 2 to the ace.
        for (const CardCode code : cards) {
            const int rank = cardRank(code);
            const int suit = cardSuit(code);
            const QImage face =
                render(kCardW, kCardH, 1, true, [&](QPainter& q) { drawFace(q, rank, suit); });
            // Rank 2 lands in column 0 at x = 12 and rank 14 in column 12 at x = 12 + 12 x 106 =
            // 1284, ending at 1384 with the margin left over. Suit 4 starts at y = 12 + 3 x 156 =
            // 480.
            p.drawImage(kMargin + (rank - 2) * (kCardW + kGap),
                        kMargin + (suit - 1) * (kCardH + kGap), face);
        }
        p.end();
        // The sheet's path is used as given, so a relative one starts from the working directory
        // and not from outDir.
        save(sheet, parser.value(sheetOpt), "png");
    }

    return g_ok ? 0 : 1;
}
