#pragma once
// The font dialog: Qt's font chooser with the colour the desktop's font
// dialog also offers.
#include <optional>

#include "platform/core/font_spec.h"

class QWidget;

std::optional<FontSpec> runFontDialog(QWidget* owner, const FontSpec& initial);
