#pragma once
// What the text area draws for each byte, and how wide it is in a font:
// one glyph per byte, so the 256 widths are the whole layout of a font.
// Control bytes and the soft hyphen are drawn as their abbreviation, small,
// in a frame (NUL, ESC, SHY...), so that each is seen and told apart with
// any font; the five bytes code page 1252 leaves undefined are a white
// square.
#include <QChar>
#include <QFont>
#include <QString>
#include <array>
#include <string_view>

class QColor;
class QPainter;
class QRectF;

#include "text/core/wrap_layout.h"

class GlyphTable {
  public:
    explicit GlyphTable(const QFont& font);

    QChar glyph(unsigned char byte) const { return glyphs_[byte]; }
    const text::Advances& advances() const { return advances_; }
    // The font to draw with: no kerning, no shaping, so that widths add.
    const QFont& font() const { return font_; }
    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }

    // Whether the byte is drawn as a framed abbreviation.
    static bool isBoxed(unsigned char byte);
    // Draws a boxed byte's frame and abbreviation within its cell; the
    // frame's lines lie on whole pixels of the device, however it is scaled.
    void drawBox(QPainter& painter, const QRectF& cell, unsigned char byte,
                 const QColor& color) const;
    // Draws a row's bytes as the screen shows them, from `left`, the row's
    // top at `top`: glyphs, room up to each tab stop, framed abbreviations.
    void drawRow(QPainter& painter, double left, double top, double height, std::string_view bytes,
                 const QColor& color) const;

  private:
    QFont font_;
    QFont boxFont_;
    int boxAscent_ = 0;
    std::array<QChar, 256> glyphs_{};
    text::Advances advances_;
    int lineHeight_ = 1;
    int ascent_ = 0;
};

// The character that stands for a byte where one character is needed (the
// text read to screen readers): a control picture for a control byte.
QChar glyphForByte(unsigned char byte);
// The abbreviation drawn for a boxed byte ("NUL", "ESC", "DEL", "SHY").
QString boxLabel(unsigned char byte);
