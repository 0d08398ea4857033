#pragma once
// The notices that explain how approximate the month and year counts are:
// UTF-8, lines separated by CR LF, no break after the last line.
#include <string>

std::string MonthsWarning();
std::string YearsWarning();
