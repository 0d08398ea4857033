#pragma once
// The two trimmings of the program, each written once.
#include <string_view>

// Removes every character up to and including the space at both ends
// (blanks and control characters): the trimming of the command line and of
// stored property texts.
std::string_view trimControls(std::string_view text);

// Removes spaces and tabs at both ends: the settings file's blanks.
std::string_view trimBlanks(std::string_view text);
