#pragma once
// The window-placement keys' values: show commands and "%d,%d,%d,%d" texts.
#include <array>
#include <string>
#include <string_view>

namespace settings {

enum class ShowState { Normal, Minimized, Maximized, Default };

// 1, 5, 9: normal; 2, 6, 7: minimized; 3: maximized; anything else: default.
ShowState showStateOf(int showCmd);

// The show command a save writes for a state: 1, 2 or 3.
int showCmdOf(ShowState state);

using FourInts = std::array<int, 4>;

std::string positionText(const FourInts& values);

// Words split at "," and " "; a missing or invalid word keeps its default.
FourInts parsePositionText(std::string_view text, const FourInts& defaults);

// "(1920x1080)"
std::string screenSuffix(int width, int height);

}  // namespace settings
