#pragma once
// Replace-all in the text area as one edit, so one "Annuler" undoes it all.
#include <string>

#include "editor/core/search_options.h"

class TextArea;

// Replaces the selection when it is the find text (whatever the case) and
// every later match; the caret ends after the last replacement. Returns the
// number of replacements; with none, nothing changes.
int ReplaceAllInText(TextArea& area, const std::string& findText, const std::string& replaceText,
                     SearchOptions options);
