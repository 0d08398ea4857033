#pragma once
// A code page 1252 document for measurements: French sentences with accented
// letters and the characters of 0x80-0x9F, lines of varied length, CR LF.
#include <cstddef>
#include <string>

std::string frenchText(std::size_t bytes);
