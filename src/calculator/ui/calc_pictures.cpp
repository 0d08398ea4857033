/*
 * Draws the calculator's pictures as vectors. Each button glyph is a list of polylines on a 14 ×
 * 13 grid, and the pocket calculator is a body, a display strip and key rectangles on a 14 × 12
 * grid. gridTransform fits either grid into the rectangle asked for. paintedIcon wraps the drawing
 * functions so they run at whatever size the icon is drawn. Disabled pictures are drawn grey.
 */
#include "calculator/ui/calc_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "calculator/ui/painted_icon.h"

namespace {

// Glyphs are drawn on a 14 × 13 grid, scaled to the rectangle asked for.
constexpr qreal kCellWidth = 14;
constexpr qreal kCellHeight = 13;

const QColor kPurple(128, 0, 128);
const QColor kGrey(128, 128, 128);

struct Stroke {
    std::vector<QPointF> points;  // one polyline
};

struct Glyph {
    bool purple;
    std::vector<Stroke> strokes;
};

// Built on the first call; entries follow the picture indexes 0 to 5 of the header.
const std::array<Glyph, kCalcPictureCount>& glyphs() {
    static const std::array<Glyph, kCalcPictureCount> table{{
        {false, {{{{3, 2.5}, {11, 10.5}}}, {{{11, 2.5}, {3, 10.5}}}}},  // cross
        {false, {{{{2.5, 7}, {5.5, 10}, {11.5, 3}}}}},                  // check mark
        {false,
         {{{{3, 5}, {11, 5}}}, {{{7, 1.5}, {7, 8.5}}}, {{{3, 11}, {11, 11}}}}},  // plus-minus
        {true, {{{{4, 3.5}, {10, 9.5}}}, {{{10, 3.5}, {4, 9.5}}}}},              // times
        {true, {{{{3, 6.5}, {11, 6.5}}}}},                                       // minus
        {true, {{{{3, 6.5}, {11, 6.5}}}, {{{7, 2.5}, {7, 10.5}}}}},              // plus
    }};
    return table;
}

// The grid scaled into the rectangle, keeping its proportions, centred.
QTransform gridTransform(const QRectF& rect, qreal width, qreal height) {
    // The smaller ratio keeps the whole grid visible: a 28 × 13 rectangle gives scale 1 for the 14
    // × 13 grid, and the translation leaves 7 units free on each side.
    const qreal scale = std::min(rect.width() / width, rect.height() / height);
    QTransform t;
    t.translate(rect.center().x() - width * scale / 2, rect.center().y() - height * scale / 2);
    t.scale(scale, scale);
    return t;
}

void paintGlyph(QPainter& painter, const QRectF& rect, bool enabled, const Glyph& glyph) {
    // The grid transform is combined with the painter's current one; the icon engine's save and
    // restore undo it afterwards.
    painter.setTransform(gridTransform(rect, kCellWidth, kCellHeight), true);
    // Grey for disabled wins over purple.
    const QColor colour = !enabled ? kGrey : glyph.purple ? kPurple : QColor(Qt::black);
    // The 1.8 pen width is in grid units, so strokes thicken with the scale.
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const Stroke& stroke : glyph.strokes) {
        painter.drawPolyline(stroke.points.data(), static_cast<int>(stroke.points.size()));
    }
}

// A body, a display strip and three rows of four keys, on a 14 × 12 grid.
void paintPocketCalculator(QPainter& painter, const QRectF& rect, bool enabled) {
    painter.setTransform(gridTransform(rect, 14, 12), true);
    painter.setPen(QPen(enabled ? QColor(40, 40, 40) : kGrey, 0.8));
    painter.setBrush(enabled ? QColor(200, 200, 200) : QColor(220, 220, 220));
    painter.drawRoundedRect(QRectF(1.5, 0.5, 11, 11), 1.2, 1.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? QColor(120, 170, 120) : QColor(190, 190, 190));
    painter.drawRect(QRectF(3, 2, 8, 2.4));
    painter.setBrush(enabled ? QColor(40, 40, 40) : kGrey);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Keys are 1.4 × 1.2, stepped 2.1 across and 1.9 down from (3, 5.4); the last column
            // ends at 10.7, inside the strip's right edge at 11.
            painter.drawRect(QRectF(3 + column * 2.1, 5.4 + row * 1.9, 1.4, 1.2));
        }
    }
}

}  // namespace

QIcon calcButtonPicture(int index) {
    // at() throws std::out_of_range for an index outside 0 to 5. The lambda captures its own copy
    // of the glyph.
    const Glyph glyph = glyphs().at(static_cast<std::size_t>(index));
    return paintedIcon([glyph](QPainter& painter, const QRectF& rect, bool enabled) {
        paintGlyph(painter, rect, enabled, glyph);
    });
}

QIcon pocketCalculatorPicture() {
    return paintedIcon(paintPocketCalculator);
}
