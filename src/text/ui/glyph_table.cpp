#include "text/ui/glyph_table.h"

#include <QFontMetricsF>
#include <QString>
#include <cmath>

#include "platform/core/cp1252.h"

namespace {

constexpr double kUnitsPerPixel = 64.0;
constexpr int kTabStopSpaces = 8;

bool isUndefinedByte(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

}  // namespace

QChar glyphForByte(unsigned char byte) {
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

GlyphTable::GlyphTable(const QFont& font) : font_(font) {
    font_.setKerning(false);
    font_.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(font_.styleStrategy() | QFont::PreferNoShaping));
    const QFontMetricsF metrics(font_);
    for (int byte = 0; byte < 256; ++byte) {
        glyphs_[byte] = glyphForByte(static_cast<unsigned char>(byte));
        const double width = metrics.horizontalAdvance(QString(glyphs_[byte]));
        advances_.width[byte] = static_cast<std::int32_t>(std::lround(width * kUnitsPerPixel));
    }
    advances_.tabStop = std::max(1, kTabStopSpaces * advances_.width[' ']);
    lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
    ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
}
