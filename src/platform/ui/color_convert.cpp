#include "platform/ui/color_convert.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

// The desktop's system colour indexes and the palette roles nearest to them;
// an index not listed shows as the window-text colour.
constexpr std::array<std::pair<int, QPalette::ColorRole>, 21> kSystemRoles = {{
    {0, QPalette::Button},            // scroll bar
    {1, QPalette::Window},            // desktop
    {2, QPalette::Highlight},         // active caption
    {3, QPalette::Mid},               // inactive caption
    {4, QPalette::Window},            // menu
    {5, QPalette::Base},              // window
    {6, QPalette::Shadow},            // window frame
    {7, QPalette::WindowText},        // menu text
    {8, QPalette::Text},              // window text
    {9, QPalette::HighlightedText},   // caption text
    {12, QPalette::Dark},             // application workspace
    {13, QPalette::Highlight},        // highlight
    {14, QPalette::HighlightedText},  // highlighted text
    {15, QPalette::Button},           // button face
    {16, QPalette::Dark},             // button shadow
    {18, QPalette::ButtonText},       // button text
    {20, QPalette::Light},            // button highlight
    {21, QPalette::Shadow},           // 3-D dark shadow
    {22, QPalette::Midlight},         // 3-D light
    {23, QPalette::ToolTipText},      // tooltip text
    {24, QPalette::ToolTipBase},      // tooltip background
}};

constexpr std::uint32_t kSystemFlag = 0x80000000u;

QColor systemQColor(int index, const QPalette& palette) {
    if (index == 17) {  // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    }
    for (const auto& [systemIndex, role] : kSystemRoles) {
        if (systemIndex == index) {
            return palette.color(QPalette::Active, role);
        }
    }
    return palette.color(QPalette::Active, QPalette::Text);
}

}  // namespace

QColor toQColor(TColor color, const QPalette& palette) {
    const auto value = static_cast<std::uint32_t>(color);
    if (value & kSystemFlag) {
        return systemQColor(static_cast<int>(value & 0xFFu), palette);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

TColor fromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgbColor(rgb.red(), rgb.green(), rgb.blue());
}
