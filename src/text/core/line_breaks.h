#pragma once
// The one line break of a document is CR LF; a lone CR or LF entering the
// text becomes one.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// How many times byte occurs in bytes.
std::size_t countByte(std::string_view bytes, char byte);

// How many LF and how many CR, in one pass over the bytes.
struct BreakCounts {
    std::size_t lineFeeds = 0;
    std::size_t carriageReturns = 0;
};
BreakCounts countBreaks(std::string_view bytes);

// True when every CR is followed by LF and every LF follows a CR.
bool hasOnlyCrlfBreaks(std::string_view bytes);

// The bytes with each lone CR and each lone LF turned into CR LF.
std::string withCrlfBreaks(std::string_view bytes);

}  // namespace text
