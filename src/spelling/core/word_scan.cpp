#include "spelling/core/word_scan.h"

#include <algorithm>
#include <string>

namespace spelling {

namespace {

bool isJoiner(unsigned char byte) {
    return byte == '\'' || byte == 0x92 || byte == '-';
}

bool isWord(char c) {
    return text::isWordByte(static_cast<unsigned char>(c));
}

// Bytes of a document: a joiner at i belongs to a word when word bytes lie
// on both sides.
template <typename At>
bool inWord(At at, std::size_t size, std::size_t i) {
    const char c = at(i);
    if (isWord(c)) {
        return true;
    }
    return isJoiner(static_cast<unsigned char>(c)) && i > 0 && i + 1 < size && isWord(at(i - 1)) &&
           isWord(at(i + 1));
}

}  // namespace

std::vector<text::ByteRange> wordsIn(std::string_view bytes) {
    std::vector<text::ByteRange> words;
    const auto at = [bytes](std::size_t i) { return bytes[i]; };
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (!inWord(at, bytes.size(), i)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < bytes.size() && inWord(at, bytes.size(), i)) {
            ++i;
        }
        words.push_back({start, i});
    }
    return words;
}

// Widened by at most one word longer than is ever checked on each side, so a
// line of millions of letters costs no more than a short one.
std::vector<text::ByteRange> wordsAround(const text::TextDocument& document, std::size_t from,
                                         std::size_t to) {
    const std::size_t size = document.size();
    to = std::min(to, size);
    from = std::min(from, to);
    const auto at = [&document](std::size_t i) { return document.at(i); };
    std::size_t start = from;
    while (start > 0 && from - start <= kMaxCheckedLength && inWord(at, size, start - 1)) {
        --start;
    }
    std::size_t end = to;
    while (end < size && end - to <= kMaxCheckedLength && inWord(at, size, end)) {
        ++end;
    }
    std::string scratch;
    const std::string_view bytes = document.view(start, end - start, scratch);
    std::vector<text::ByteRange> words = wordsIn(bytes);
    for (text::ByteRange& word : words) {
        word.start += start;
        word.end += start;
    }
    return words;
}

bool isCheckable(std::string_view word) {
    return !word.empty() && word.size() <= kMaxCheckedLength &&
           std::none_of(word.begin(), word.end(),
                        [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace spelling
