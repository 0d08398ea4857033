/*
 * Builds, for one font, the glyph, advance width and metrics of each of the 256 byte values, and
 * paints rows of bytes with them. The constructor fills the glyph array and the width table once.
 * drawRow walks a row's bytes and gathers plain glyphs into runs, each drawn with one drawText
 * call. A tab moves to the next tab stop, and each boxed byte goes to drawBox, which frames its
 * abbreviation in a smaller font. Widths are kept in layout units, text::kUnitsPerPixel to a
 * pixel, so the advances summed while drawing are the same ones the layout uses.
 */
#include "text/ui/glyph_table.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/core/cp1252.h"

namespace {

// Tab stops fall every eight space widths (see tabStop in the constructor).
constexpr int kTabStopSpaces = 8;
// The abbreviation's size against the text's, and the room around it.
constexpr double kBoxFontScale = 0.62;
constexpr double kBoxPadding = 2.0;
// Left free between the frame and each side edge of the byte's cell.
constexpr double kBoxGap = 1.0;
constexpr unsigned char kSoftHyphen = 0xAD;

// Indexed by the control byte itself, 0 to 31: kControlNames[0x1B] is "ESC".
const char* const kControlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                       "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                       "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                       "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// A rectangle's outline, about a pixel of the text thick, its edges on
// whole device pixels: a line a pixel and a half wide would come out one
// pixel on some sides and two on others.
void drawFrame(QPainter& painter, const QRectF& outer, const QColor& color) {
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    // When the transform can't be inverted or it rotates, snapping to device pixels has no
    // meaning, so an ordinary pen rectangle is drawn instead, inset half a pixel so its line falls
    // inside outer.
    if (!invertible || toDevice.isRotating()) {
        painter.setPen(color);
        painter.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    const QRectF device = toDevice.mapRect(outer);
    const double left = std::round(device.left());
    const double top = std::round(device.top());
    // Snapped in device pixels; right and bottom stay at least two pixels past left and top, so
    // the frame never collapses into a line.
    const double right = std::max(std::round(device.right()), left + 2);
    const double bottom = std::max(std::round(device.bottom()), top + 2);
    // The thickness is the horizontal scale, rounded and at least 1: at a device scale of 2, each
    // side is two device pixels wide.
    const double line = std::max(1.0, std::round(std::abs(toDevice.m11())));
    // Top, bottom, left and right strips, all inside the snapped rectangle, are mapped back
    // through the inverse and filled, so they land on whole device pixels.
    const QRectF sides[] = {{left, top, right - left, line},
                            {left, bottom - line, right - left, line},
                            {left, top, line, bottom - top},
                            {right - line, top, line, bottom - top}};
    for (const QRectF& side : sides) {
        painter.fillRect(fromDevice.mapRect(side), color);
    }
}

bool isUndefinedByte(unsigned char byte) {
    // glyphForByte checks this before the code page table, so these bytes show as a white square.
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

}  // namespace

QChar glyphForByte(unsigned char byte) {
    // Control bytes map by offset into the Unicode control pictures, so 0x1B becomes U+241B. DEL
    // takes U+2421, and every other byte goes through the code page table.
    if (byte < 0x20) {
        return QChar(static_cast<char16_t>(0x2400 + byte));  // the control pictures
    }
    if (byte == 0x7F) {
        return QChar(u'\u2421');
    }
    if (isUndefinedByte(byte)) {
        return QChar(u'\u25A1');
    }
    return QChar(cp1252::utf16Table()[byte]);
}

bool GlyphTable::isBoxed(unsigned char byte) {
    // A tab is not boxed: it is a blank run to the next stop.
    return (byte < 0x20 && byte != '\t') || byte == 0x7F || byte == kSoftHyphen;
}

// Gives an empty string for a byte that isn't boxed; in this file it is only called for boxed
// bytes.
QString boxLabel(unsigned char byte) {
    if (byte < 0x20) {
        return QString::fromLatin1(kControlNames[byte]);
    }
    return QString::fromLatin1(byte == 0x7F ? "DEL" : byte == kSoftHyphen ? "SHY" : "");
}

GlyphTable::GlyphTable(const QFont& font) : font_(font) {
    // Set on the stored font before any metrics are taken, so the widths measured below are those
    // of the font that font() returns.
    font_.setKerning(false);
    font_.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(font_.styleStrategy() | QFont::PreferNoShaping));
    const QFontMetricsF metrics(font_);
    boxFont_ = font_;
    // The text's pixel size times kBoxFontScale, rounded, at least 1: a 16 px font gives
    // lround(9.92), so 10 px.
    boxFont_.setPixelSize(
        std::max(1, static_cast<int>(std::lround(QFontInfo(font_).pixelSize() * kBoxFontScale))));
    // Without these, a bold or italic text font would widen or slant the abbreviations.
    boxFont_.setBold(false);
    boxFont_.setItalic(false);
    boxFont_.setUnderline(false);
    boxFont_.setStrikeOut(false);
    const QFontMetricsF boxMetrics(boxFont_);
    boxAscent_ = static_cast<int>(std::ceil(boxMetrics.ascent()));
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        glyphs_[byte] = glyphForByte(value);
        // A boxed byte is its label's width plus padding and gap on both sides: a label 20 px wide
        // takes 20 + 2 × (2 + 1) = 26 px.
        const double width = isBoxed(value) ? boxMetrics.horizontalAdvance(boxLabel(value)) +
                                                  2 * (kBoxPadding + kBoxGap)
                                            : metrics.horizontalAdvance(QString(glyphs_[byte]));
        advances_.width[byte] =
            static_cast<std::int32_t>(std::lround(width * text::kUnitsPerPixel));
    }
    // At least one unit, so the stop is never zero, even for a font whose space has no width.
    advances_.tabStop = std::max(1, kTabStopSpaces * advances_.width[' ']);
    // Rounded up to whole pixels; the line height is at least 1.
    lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
    ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
}

void GlyphTable::drawBox(QPainter& painter, const QRectF& cell, unsigned char byte,
                         const QColor& color) const {
    // Inset by the gap on the left and right, 2 px from the cell's top and 1 px from its bottom.
    const QRectF outer = cell.adjusted(kBoxGap, 2, -kBoxGap, -1);
    drawFrame(painter, outer, color);
    // The painter's font is put back afterwards, because drawRow goes on drawing glyph runs with
    // it.
    const QFont text = painter.font();
    painter.setPen(color);
    painter.setFont(boxFont_);
    painter.drawText(outer, Qt::AlignCenter, boxLabel(byte));
    painter.setFont(text);
}

void GlyphTable::drawRow(QPainter& painter, double left, double top, double height,
                         std::string_view bytes, const QColor& color) const {
    painter.setPen(color);
    QString run;
    // Layout units from the row's left, 64-bit so long rows can't overflow; runX is where the
    // pending run began.
    std::int64_t runX = 0;
    std::int64_t x = 0;
    const auto flush = [&] {
        if (!run.isEmpty()) {
            // Drawn on the baseline, ascent_ below the row's top.
            painter.drawText(QPointF(left + text::toPixels(runX), top + ascent_), run);
            run.clear();
        }
    };
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool tab = byte == '\t';
        // A plain byte is only appended and its advance added; the run is drawn when a tab, a
        // boxed byte or the row's end interrupts it.
        if (!tab && !isBoxed(byte)) {
            if (run.isEmpty()) {
                runX = x;
            }
            run.append(glyphs_[byte]);
            x += advances_.width[byte];
            continue;
        }
        // The pending run is drawn first, so its glyphs end at start.
        flush();
        const std::int64_t start = x;
        // A tab jumps to the next stop and draws nothing; a boxed byte takes its table width as
        // its cell.
        x = tab ? text::tabEnd(x, advances_.tabStop) : x + advances_.width[byte];
        if (!tab) {
            const QRectF cell(left + text::toPixels(start), top, text::toPixels(x - start), height);
            drawBox(painter, cell, byte, color);
        }
    }
    // Draws the row's last run.
    flush();
}
