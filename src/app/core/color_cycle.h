#pragma once
// The 16-colour cycle of F5 (font) and Ctrl+F5 (background).
#include <optional>
#include <string>

#include "platform/core/font_spec.h"

inline constexpr int kCycleLength = 16;

// The index after `index`: one more, back to 1 after 16.
int nextCycleIndex(int index);

// The same step for a cycle whose colour must not become `avoided` (the
// other side's colour: the background's for the text, the text's for the
// background, as red, green, blue): a step onto it moves one colour further.
int nextCycleIndexAvoiding(int index, TColor avoided);

// Whether `index` names a colour of the cycle (1 to 16).
bool isCycleIndex(int index);

// The colour of a cycle index, 1 to 16.
TColor cycleColor(int index);

// The index a stored caption holds: 0 when empty, nothing when the caption is
// not an integer as a field reads one.
std::optional<int> cycleIndexFromCaption(const std::string& caption);

// The error for a caption that is not an integer (UTF-8).
std::string notAnIntegerMessage(const std::string& caption);
