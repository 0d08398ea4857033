#pragma once
// Find in the text area: one copy of its text, the core scan, and the match
// selected.
#include <string>

#include "editor/core/search_options.h"

class TextArea;

// False, with the selection unchanged, when nothing is found (an empty find
// text or an empty text included).
bool FindInText(TextArea& area, const std::string& findText, SearchOptions options);
