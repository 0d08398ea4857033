/*
 * Presents a FontSpec as a "TFont" published object whose seven properties read through a getter
 * and write through a setter. Each setter built by edit fetches the current font, changes and
 * checks one field, then hands the whole font to the setter. Every property write therefore takes
 * effect at once, on top of the font as it is at that moment.
 */
#include "settings/core/font_object.h"

#include <stdexcept>

#include "settings/core/bound_object.h"
#include "settings/core/prop_builders.h"

namespace settings {
namespace {

constexpr int kMaxPoints = 1638;
// The pixel limit matching 1638 points at 96 pixels per inch: 1638 × 96 / 72 = 2184.
constexpr int kMaxPixels = kMaxPoints * 96 / 72;

using FontGet = std::function<FontSpec()>;
using FontSet = std::function<void(const FontSpec&)>;

// Throws std::out_of_range, which is the refusal callers of a property setter see.
void require(bool ok) {
    if (!ok)
        throw std::out_of_range("not a font value");
}

// A setter that changes one field of the font and applies the whole font.
template <typename T, typename Change>
Setter<T> edit(const FontGet& get, const FontSet& set, Change change) {
    // Each call starts from a fresh get(), so writes to different fields build on one another.
    // When change throws, set is not reached and the font stays as it was.
    return [get, set, change](T value) {
        FontSpec font = get();
        change(font, value);
        set(font);
    };
}

// Bit i stands for the i-th name of the Style set, from fsBold = 1 to fsStrikeOut = 8.
std::uint32_t styleBits(const FontSpec& f) {
    return (f.bold ? 1u : 0u) | (f.italic ? 2u : 0u) | (f.underline ? 4u : 0u) |
           (f.strikeOut ? 8u : 0u);
}

// Bits above the four styles are ignored.
void setStyleBits(FontSpec& f, std::uint32_t bits) {
    f.bold = (bits & 1u) != 0;
    f.italic = (bits & 2u) != 0;
    f.underline = (bits & 4u) != 0;
    f.strikeOut = (bits & 8u) != 0;
}

std::vector<PropInfo> fontProperties(const FontGet& get, const FontSet& set) {
    return {
        IntegerProp(
            "Charset", [get] { return get().charset; },
            edit<std::int32_t>(get, set,
                               [](FontSpec& f, std::int32_t v) {
                                   // A character set must lie in 0..255.
                                   require(v >= 0 && v <= 255);
                                   f.charset = v;
                               })),
        IntegerProp(
            "Color", [get] { return get().color; },
            edit<std::int32_t>(get, set, [](FontSpec& f, std::int32_t v) { f.color = v; })),
        IntegerProp(
            "Height", [get] { return get().height; },
            edit<std::int32_t>(get, set,
                               [](FontSpec& f, std::int32_t v) {
                                   // Negative heights are accepted, within -2184..2184.
                                   require(v >= -kMaxPixels && v <= kMaxPixels);
                                   f.height = v;
                               })),
        StringProp(
            "Name", [get] { return get().name; },
            edit<const std::string&>(get, set,
                                     [](FontSpec& f, const std::string& v) {
                                         // An empty name is refused.
                                         require(!v.empty());
                                         f.name = v;
                                     })),
        EnumProp(
            "Pitch", {"fpDefault", "fpVariable", "fpFixed"},
            [get] { return static_cast<int>(get().pitch); },
            edit<int>(get, set, [](FontSpec& f, int v) { f.pitch = static_cast<FontPitch>(v); })),
        IntegerProp(
            "Size", [get] { return get().size(); },
            edit<std::int32_t>(get, set,
                               [](FontSpec& f, std::int32_t v) {
                                   // A size must lie in 1..1638 points. It goes through setSize
                                   // rather than a field, which is why a Size stored after Height
                                   // decides the final height.
                                   require(v >= 1 && v <= kMaxPoints);
                                   f.setSize(v);
                               })),
        SetProp(
            "Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"},
            [get] { return styleBits(get()); }, edit<std::uint32_t>(get, set, setStyleBits)),
    };
}

}  // namespace

// Every property lambda gets its own copy of get and set.
std::unique_ptr<PublishedObject> MakeFontObject(FontGet get, FontSet set) {
    return std::make_unique<BoundObject>("TFont", fontProperties(get, set));
}

}  // namespace settings
