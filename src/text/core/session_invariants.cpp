// The rules an edit session keeps between any two calls, checked the slow
// way: from the bytes themselves.
#include <stdexcept>
#include <string>

#include "text/core/edit_session.h"

namespace text {

namespace {

[[noreturn]] void broken(const std::string& what) {
    throw std::logic_error("edit session: " + what);
}

// Every CR is followed by LF and every LF follows a CR; line n starts after
// the n-th break.
void checkLines(const TextDocument& document) {
    const std::string text = document.text();
    std::size_t line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pairStart = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const bool pairEnd = text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        if ((text[i] == '\r' && !pairStart) || (text[i] == '\n' && !pairEnd)) {
            broken("a lone break at " + std::to_string(i));
        }
        if (!pairEnd) {
            continue;
        }
        ++line;
        if (line >= document.lineCount() || document.lineStart(line) != i + 1 ||
            document.lineOf(i + 1) != line || document.lineOf(i) != line - 1) {
            broken("line " + std::to_string(line) + " is not indexed after its break");
        }
    }
    if (document.lineCount() != line + 1) {
        broken(std::to_string(document.lineCount()) + " lines indexed for " + std::to_string(line) +
               " breaks");
    }
}

void checkPlace(const TextDocument& document, const char* name, std::size_t position) {
    if (position > document.size()) {
        broken(std::string(name) + " past the end");
    }
    if (document.boundaryAtOrBefore(position) != position) {
        broken(std::string(name) + " between CR and LF");
    }
}

}  // namespace

void EditSession::checkInvariants() const {
    checkPlace(document_, "the caret", caret_);
    checkPlace(document_, "the anchor", anchor_);
    checkLines(document_);
    layout_.checkInvariants();
}

}  // namespace text
