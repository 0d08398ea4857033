#pragma once
// "Majuscules en Minuscules": only the plain capitals A to Z change; accented
// capitals such as É and À are kept.
#include <string>

void LowerPlainCapitals(std::string& buffer);
