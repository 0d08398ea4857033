#pragma once
// Short ways to describe a published property from a getter and a setter.
// Setters may throw to refuse a value.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/core/published.h"

namespace settings {

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(T)>;

PropInfo IntegerProp(std::string name, Getter<std::int32_t> get, Setter<std::int32_t> set);
PropInfo Int64Prop(std::string name, Getter<std::int64_t> get, Setter<std::int64_t> set);
// A code page 1252 character; a wide character by its Unicode code.
PropInfo CharProp(std::string name, Getter<unsigned char> get, Setter<unsigned char> set);
PropInfo WideCharProp(std::string name, Getter<char32_t> get, Setter<char32_t> set);
PropInfo EnumProp(std::string name, std::vector<std::string> identifiers, Getter<int> get,
                  Setter<int> set);
PropInfo BooleanProp(std::string name, Getter<bool> get, Setter<bool> set);
PropInfo FloatProp(std::string name, TFloatType type, Getter<long double> get,
                   Setter<long double> set);
PropInfo StringProp(std::string name, Getter<std::string> get, Setter<const std::string&> set);
PropInfo VariantProp(std::string name, Getter<std::string> get, Setter<const std::string&> set);
// Members as bits 0 to 31; no identifiers means a set of small integers.
PropInfo SetProp(std::string name, std::vector<std::string> identifiers, Getter<std::uint32_t> get,
                 Setter<std::uint32_t> set);
PropInfo ObjectProp(std::string name, Getter<PublishedObject*> get);
PropInfo ComponentRefProp(std::string name, Getter<Component*> get, Setter<Component*> set);
// A property of a kind that is never stored (method pointer, wide string).
PropInfo UnstoredProp(std::string name, TTypeKind kind);

}  // namespace settings
