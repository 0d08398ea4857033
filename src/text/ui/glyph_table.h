#pragma once
// What the text area draws for each byte, and how wide it is in a font:
// one glyph per byte, so the 256 widths are the whole layout of a font.
// Control bytes and the five bytes code page 1252 leaves undefined are drawn
// as visible placeholders.
#include <QChar>
#include <QFont>
#include <array>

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

  private:
    QFont font_;
    std::array<QChar, 256> glyphs_{};
    text::Advances advances_;
    int lineHeight_ = 1;
    int ascent_ = 0;
};

// The character drawn for a byte.
QChar glyphForByte(unsigned char byte);
