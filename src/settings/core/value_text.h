#pragma once
// The settings-file text of a property that is not a class, and the reverse.
#include <string>
#include <string_view>

#include "settings/core/published.h"

namespace settings {

// The value's text; empty for kinds that are never stored (method pointers,
// wide strings) and for class properties, which are stored otherwise.
std::string valueText(const PropInfo& prop);

// Sets the property from a text read back; text the kind cannot take leaves
// it as it was, except an integer, which becomes 0. `decimalSeparator` is
// the user's, for floating-point values.
void applyValueText(const PropInfo& prop, const std::string& text,
                    std::string_view decimalSeparator);

}  // namespace settings
