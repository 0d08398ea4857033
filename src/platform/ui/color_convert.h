#pragma once
// TColor values as Qt colours: 0x00BBGGRR directly, 0x800000nn through the
// palette role that stands for the desktop's system colour nn.
#include <QColor>
#include <QPalette>

#include "platform/core/font_spec.h"

QColor toQColor(TColor color, const QPalette& palette);
TColor fromQColor(const QColor& color);
