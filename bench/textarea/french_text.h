#pragma once
// A code page 1252 document for measurements: French sentences with accented
// letters and the characters of 0x80-0x9F, lines of varied length, CR LF.
#include <cstddef>
#include <string>

std::string frenchText(std::size_t bytes);

// French prose as a letter or a book has it (about 2 % accented letters,
// nothing from 0x80-0x9F but the apostrophe), CR LF; the same paragraph
// over and over.
std::string frenchProse(std::size_t bytes);
