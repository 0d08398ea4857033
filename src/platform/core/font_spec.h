#pragma once
// The text area's font and colours as the settings file stores them.
#include <cstdint>
#include <string>

// A 32-bit colour value: 0x00BBGGRR for an RGB colour, 0x800000nn for the
// system colour nn (see SystemColor).
using TColor = std::int32_t;

constexpr TColor systemColor(int index) {
    return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index));
}
constexpr TColor clWindow = systemColor(5);      // -2147483643
constexpr TColor clWindowText = systemColor(8);  // -2147483640
constexpr TColor rgbColor(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

enum class FontPitch { fpDefault, fpVariable, fpFixed };

struct FontSpec {
    std::string name = "Verdana";  // UTF-8
    int height = -13;              // negative: character height in pixels
    int charset = 0;
    TColor color = clWindowText;
    FontPitch pitch = FontPitch::fpDefault;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    // Size in points and height in pixels are one value seen at 96 pixels
    // per inch, rounded as the desktop's MulDiv rounds.
    int size() const;
    void setSize(int points);

    bool operator==(const FontSpec&) const = default;
};
