#pragma once
// F8 and F9: the text area's font one point smaller or larger.

// The size a font can be given; above it the change cannot be applied (the
// largest size the desktop's rich-edit control accepts).
inline constexpr int kLargestFontSize = 1638;
// The size set when a change of size cannot be applied.
inline constexpr int kFallbackFontSize = 10;

// `size` moved by `step` points, with no bound of its own; saturates instead
// of overflowing so that a stored extreme cannot wrap round.
int steppedFontSize(int size, int step);

// Whether a font of this size can be shown: at most kLargestFontSize either
// way; sizes of 0 or less are passed on, the text area has its own answer.
bool isApplicableFontSize(int size);
