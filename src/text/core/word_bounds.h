#pragma once
// Words of a document for the caret: a word is a run of letters, digits
// and '_' of code page 1252; everything else separates words.
#include <cstddef>

#include "text/core/text_document.h"

namespace text {

bool isWordByte(unsigned char byte);

// Ctrl+Right: past the rest of the word (or separators) and the blanks after it.
std::size_t nextWordStart(const TextDocument& document, std::size_t position);
// Ctrl+Left: back to the start of the word before position.
std::size_t previousWordStart(const TextDocument& document, std::size_t position);

struct ByteRange {
    std::size_t start = 0;
    std::size_t end = 0;
};
// Double click: the word at position, or the run of other bytes there; never
// across a line break.
ByteRange wordAt(const TextDocument& document, std::size_t position);

}  // namespace text
