/*
 * Converts between FontSpec and QFont, with heights kept as negative pixel counts. toQFont shows a
 * spec at its pixel size, clamped to a sane range, and fromQFont fills a spec from a chosen font
 * on top of a base spec.
 */
#include "platform/ui/font_convert.h"

#include <algorithm>

namespace {

constexpr int kSmallestPixels = 1;
// Far beyond any screen; keeps the text engine out of absurd glyph sizes.
constexpr int kLargestPixels = 4000;

int shownPixels(int height) {
    // A zero or positive height shows at 1 pixel; -14 shows at 14, and -5000 at 4000.
    const int pixels = height < 0 ? -height : kSmallestPixels;
    return std::clamp(pixels, kSmallestPixels, kLargestPixels);
}

}  // namespace

QFont toQFont(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.name));
    font.setPixelSize(shownPixels(spec.height));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    if (spec.pitch == FontPitch::fpFixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

FontSpec fromQFont(const QFont& font, TColor color, const FontSpec& base) {
    FontSpec spec = base;
    spec.name = font.family().toStdString();
    // A different family drops the old pitch, which described the old font.
    if (spec.name != base.name) {
        spec.pitch = FontPitch::fpDefault;
    }
    // The point size wins; otherwise the pixel size is stored as a negative height.
    if (font.pointSize() > 0) {
        spec.setSize(font.pointSize());
    } else if (font.pixelSize() > 0) {
        spec.height = -font.pixelSize();
    }
    spec.color = color;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    return spec;
}
