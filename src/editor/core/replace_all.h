#pragma once
// Replace-all over one copy of the text, with the outcome of replacing the
// current match and then finding and replacing one match at a time.
#include <optional>
#include <string>
#include <string_view>

#include "editor/core/search_options.h"

struct ReplaceAllEdit {
    int start = 0;         // first byte changed, in the text before the edit
    int length = 0;        // bytes replaced from start
    std::string newBytes;  // what takes their place
    int caret = 0;         // caret after the edit, in the text after it
    int replacements = 0;
};

// Searches downward whatever options.down says; none when nothing would be
// replaced (an empty find text included), so the text stays as it was.
std::optional<ReplaceAllEdit> PlanReplaceAll(const std::string& text, int selStart, int selLength,
                                             std::string_view findText,
                                             std::string_view replaceText, SearchOptions options);

// The whole text once the edit is applied.
std::string ApplyEdit(const std::string& text, const ReplaceAllEdit& edit);
