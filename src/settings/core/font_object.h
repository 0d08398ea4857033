#pragma once
// A font as a published object: its seven properties Charset, Color, Height,
// Name, Pitch, Size and Style, stored in that (name) order, so a stored Size
// is applied after Height and decides the final height.
#include <functional>
#include <memory>

#include "platform/core/font_spec.h"
#include "settings/core/published.h"

namespace settings {

// The font is read through `get` and each property change is applied
// through `set` at once. Values no font can take (an empty name, a size of
// 0 or beyond 1638 points, a character set beyond 255) are refused.
std::unique_ptr<PublishedObject> MakeFontObject(std::function<FontSpec()> get,
                                                std::function<void(const FontSpec&)> set);

}  // namespace settings
