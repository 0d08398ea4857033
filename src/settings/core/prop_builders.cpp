/*
 * Builds PropInfo descriptions from typed getter and setter functions, so the property encoding
 * can read and set any published value through a few uniform channels. Integer, character,
 * enumeration, boolean and set properties all go through ordinalProp, which widens reads to 64
 * bits and narrows writes with a range check. Strings and variants share stringProp, while floats,
 * objects, component references and unstored kinds fill their own fields. Each builder returns a
 * fresh PropInfo by value, with only the function fields its kind uses set.
 */
#include "settings/core/prop_builders.h"

#include <limits>
#include <stdexcept>

namespace settings {
namespace {

// Narrows a 64-bit ordinal to T and throws std::out_of_range outside T's range. For example, 300
// passed for unsigned char throws instead of wrapping to 44, which makes an out-of-range value a
// refusal like a throwing setter.
template <typename T>
T checkedOrdinal(std::int64_t value) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        throw std::out_of_range("ordinal out of range");
    }
    return static_cast<T>(value);
}

// An ordinal property over a getter and setter of type T.
template <typename T>
PropInfo ordinalProp(std::string name, TTypeKind kind, Getter<T> get, Setter<T> set) {
    PropInfo prop;
    prop.Name = std::move(name);
    prop.Kind = kind;
    // The getter is copied into the lambda, so the PropInfo holds its own copy after the builder
    // returns.
    prop.GetOrdinal = [get] { return static_cast<std::int64_t>(get()); };
    // Every write passes through checkedOrdinal before the typed setter sees it.
    prop.SetOrdinal = [set](std::int64_t value) { set(checkedOrdinal<T>(value)); };
    return prop;
}

PropInfo stringProp(std::string name, TTypeKind kind, Getter<std::string> get,
                    Setter<const std::string&> set) {
    PropInfo prop;
    prop.Name = std::move(name);
    prop.Kind = kind;
    prop.GetString = std::move(get);
    prop.SetString = std::move(set);
    return prop;
}

}  // namespace

PropInfo IntegerProp(std::string name, Getter<std::int32_t> get, Setter<std::int32_t> set) {
    return ordinalProp(std::move(name), TTypeKind::tkInteger, std::move(get), std::move(set));
}

PropInfo Int64Prop(std::string name, Getter<std::int64_t> get, Setter<std::int64_t> set) {
    return ordinalProp(std::move(name), TTypeKind::tkInt64, std::move(get), std::move(set));
}

PropInfo CharProp(std::string name, Getter<unsigned char> get, Setter<unsigned char> set) {
    return ordinalProp(std::move(name), TTypeKind::tkChar, std::move(get), std::move(set));
}

PropInfo WideCharProp(std::string name, Getter<char32_t> get, Setter<char32_t> set) {
    return ordinalProp(std::move(name), TTypeKind::tkWChar, std::move(get), std::move(set));
}

PropInfo EnumProp(std::string name, std::vector<std::string> identifiers, Getter<int> get,
                  Setter<int> set) {
    PropInfo prop =
        ordinalProp(std::move(name), TTypeKind::tkEnumeration, std::move(get), std::move(set));
    // Identifiers are indexed by ordinal: identifiers[0] names ordinal 0.
    prop.Identifiers = std::move(identifiers);
    return prop;
}

// A boolean is described as a two-value enumeration, with false as ordinal 0 and true as 1. Any
// nonzero ordinal set back becomes true.
PropInfo BooleanProp(std::string name, Getter<bool> get, Setter<bool> set) {
    return EnumProp(
        std::move(name), {"False", "True"}, [get] { return get() ? 1 : 0; },
        [set](int value) { set(value != 0); });
}

PropInfo FloatProp(std::string name, TFloatType type, Getter<long double> get,
                   Setter<long double> set) {
    PropInfo prop;
    prop.Name = std::move(name);
    prop.Kind = TTypeKind::tkFloat;
    prop.FloatType = type;
    prop.GetFloat = std::move(get);
    prop.SetFloat = std::move(set);
    return prop;
}

PropInfo StringProp(std::string name, Getter<std::string> get, Setter<const std::string&> set) {
    return stringProp(std::move(name), TTypeKind::tkLString, std::move(get), std::move(set));
}

PropInfo VariantProp(std::string name, Getter<std::string> get, Setter<const std::string&> set) {
    return stringProp(std::move(name), TTypeKind::tkVariant, std::move(get), std::move(set));
}

PropInfo SetProp(std::string name, std::vector<std::string> identifiers, Getter<std::uint32_t> get,
                 Setter<std::uint32_t> set) {
    // The members travel as a 32-bit mask inside the 64-bit ordinal. A negative value or one above
    // 0xFFFFFFFF is refused by checkedOrdinal.
    PropInfo prop = ordinalProp(std::move(name), TTypeKind::tkSet, std::move(get), std::move(set));
    prop.Identifiers = std::move(identifiers);
    return prop;
}

// SetObject stays empty: an owned object is loaded in place through the pointer GetObject returns.
PropInfo ObjectProp(std::string name, Getter<PublishedObject*> get) {
    PropInfo prop;
    prop.Name = std::move(name);
    prop.Kind = TTypeKind::tkClass;
    prop.GetObject = std::move(get);
    return prop;
}

// The ComponentReference role makes storage write the referenced component's name instead of
// walking its properties. The getter's Component* is upcast to the PublishedObject* that GetObject
// returns.
PropInfo ComponentRefProp(std::string name, Getter<Component*> get, Setter<Component*> set) {
    PropInfo prop;
    prop.Name = std::move(name);
    prop.Kind = TTypeKind::tkClass;
    prop.ClassRole = TClassRole::ComponentReference;
    prop.GetObject = [get] { return static_cast<PublishedObject*>(get()); };
    prop.SetObject = std::move(set);
    return prop;
}

// Only the name and kind are set, so the property has no getter or setter to call.
PropInfo UnstoredProp(std::string name, TTypeKind kind) {
    PropInfo prop;
    prop.Name = std::move(name);
    prop.Kind = kind;
    return prop;
}

}  // namespace settings
