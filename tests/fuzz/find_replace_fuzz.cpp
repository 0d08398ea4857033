// Find and replace over random texts and find texts, every option and
// selection, against the step-by-step forms of the scan and of the
// replace loop: the same match, and the same text and caret after a
// replace-all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/core/replace_all.h"
#include "editor/core/search.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "search_reference.h"

namespace {

// The step-by-step forms take the text's length times the matches.
constexpr std::size_t kLongestText = 1500;

void checkFind(const std::string& text, int selStart, int selLength, const std::string& find,
               SearchOptions options) {
    const auto found = FindInBuffer(text, selStart, selLength, find, options);
    const auto expected =
        find.empty() ? std::nullopt : reference::scan(text, selStart, selLength, find, options);
    require(found == expected, "the scan finds what the step-by-step scan finds");
}

void checkReplaceAll(const reference::Doc& before, const std::string& find,
                     const std::string& replace, SearchOptions options) {
    reference::Doc looped = before;
    if (!reference::replaceAllLoop(looped, find, replace, options, 5000)) {
        return;
    }
    const auto edit =
        PlanReplaceAll(before.text, before.selStart, before.selLength, find, replace, options);
    const reference::Doc planned =
        edit ? reference::Doc{ApplyEdit(before.text, *edit), edit->caret, 0} : before;
    require(planned == looped, "replace-all gives the text and caret of the one-by-one loop");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const unsigned char flags = input.byte();
    const SearchOptions options{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    const unsigned start = input.number16();
    const unsigned length = input.number16();
    const std::string find(input.piece());
    const std::string replace(input.piece());
    const std::string text(input.rest().substr(0, kLongestText));

    const int n = static_cast<int>(text.size());
    const int selStart = static_cast<int>(start % (text.size() + 1));
    const int selLength = static_cast<int>(length % (n - selStart + 1));
    checkFind(text, selStart, selLength, find, options);
    checkReplaceAll({text, selStart, selLength}, find, replace, options);
    return 0;
}
