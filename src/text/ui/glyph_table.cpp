#include "text/ui/glyph_table.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <cmath>

#include "platform/core/cp1252.h"

namespace {

constexpr int kTabStopSpaces = 8;
// The abbreviation's size against the text's, and the room around it.
constexpr double kBoxFontScale = 0.62;
constexpr double kBoxPadding = 2.0;
constexpr double kBoxGap = 1.0;
constexpr unsigned char kSoftHyphen = 0xAD;

const char* const kControlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                       "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                       "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                       "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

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

bool GlyphTable::isBoxed(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F || byte == kSoftHyphen;
}

QString boxLabel(unsigned char byte) {
    if (byte < 0x20) {
        return QString::fromLatin1(kControlNames[byte]);
    }
    return QString::fromLatin1(byte == 0x7F ? "DEL" : byte == kSoftHyphen ? "SHY" : "");
}

GlyphTable::GlyphTable(const QFont& font) : font_(font) {
    font_.setKerning(false);
    font_.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(font_.styleStrategy() | QFont::PreferNoShaping));
    const QFontMetricsF metrics(font_);
    boxFont_ = font_;
    boxFont_.setPixelSize(
        std::max(1, static_cast<int>(std::lround(QFontInfo(font_).pixelSize() * kBoxFontScale))));
    boxFont_.setBold(false);
    boxFont_.setItalic(false);
    boxFont_.setUnderline(false);
    boxFont_.setStrikeOut(false);
    const QFontMetricsF boxMetrics(boxFont_);
    boxAscent_ = static_cast<int>(std::ceil(boxMetrics.ascent()));
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        glyphs_[byte] = glyphForByte(value);
        const double width = isBoxed(value) ? boxMetrics.horizontalAdvance(boxLabel(value)) +
                                                  2 * (kBoxPadding + kBoxGap)
                                            : metrics.horizontalAdvance(QString(glyphs_[byte]));
        advances_.width[byte] =
            static_cast<std::int32_t>(std::lround(width * text::kUnitsPerPixel));
    }
    advances_.tabStop = std::max(1, kTabStopSpaces * advances_.width[' ']);
    lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
    ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
}

void GlyphTable::drawBox(QPainter& painter, const QRectF& cell, unsigned char byte,
                         const QColor& color) const {
    const QFont text = painter.font();
    const QRectF frame = cell.adjusted(kBoxGap + 0.5, 2.5, -kBoxGap - 0.5, -1.5);
    painter.setPen(color);
    painter.drawRect(frame);
    painter.setFont(boxFont_);
    painter.drawText(frame, Qt::AlignCenter, boxLabel(byte));
    painter.setFont(text);
}
