#pragma once
// The words spell checking looks at. A word is a run of the editor's word
// bytes (text/core/word_bounds.h); an apostrophe (' or the typographic one)
// or a hyphen between two word bytes joins the runs, so "l'été" and
// "peut-être" are one word each, as the dictionary knows them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "text/core/text_document.h"
#include "text/core/word_bounds.h"

namespace spelling {

// Longer words are never checked: no French word comes near, and the
// dictionary's time grows with the length.
inline constexpr std::size_t kMaxCheckedLength = 64;

// Every word of bytes, as offsets into it.
std::vector<text::ByteRange> wordsIn(std::string_view bytes);

// The words of a document that overlap [from, to), whole even where they
// reach past either end (a row's edge within a line).
std::vector<text::ByteRange> wordsAround(const text::TextDocument& document, std::size_t from,
                                         std::size_t to);

// Whether a word is one to check: not too long, without digits or '_'.
bool isCheckable(std::string_view word);

}  // namespace spelling
