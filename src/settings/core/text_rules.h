#pragma once
// Small text rules shared by the settings file and the property encoding.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// ASCII case-insensitive equality and ordering; names in the settings file
// are ASCII identifiers, so no locale is involved.
bool sameName(std::string_view a, std::string_view b);
bool nameLess(std::string_view a, std::string_view b);

// The pieces one after the other (GCC 12 warns falsely on chains of "+").
std::string concat(std::initializer_list<std::string_view> pieces);

}  // namespace settings
