#pragma once
// The pictures of the calculator: the six button glyphs (0 cross, 1 check
// mark, 2 plus-minus, all black; 3 multiplication cross, 4 minus, 5 plus,
// all purple) and the small pocket calculator of the calculator window.
#include <QIcon>

constexpr int kCalcPictureCount = 6;

QIcon calcButtonPicture(int index);
QIcon pocketCalculatorPicture();
