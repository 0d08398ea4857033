#pragma once
// FontSpec as a Qt font and back. Heights are pixels at 96 pixels per inch;
// a size of 0 or less is shown at the smallest size and kept as set.
#include <QFont>

#include "platform/core/font_spec.h"

QFont toQFont(const FontSpec& spec);

// The FontSpec of a font chosen in a dialog: name, size and style from the font,
// the colour given; character set and pitch kept from base when the name
// did not change.
FontSpec fromQFont(const QFont& font, TColor color, const FontSpec& base);
