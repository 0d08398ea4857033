#pragma once
// The first step of a replace request, one replacement or all of them.
#include <string_view>

// Whether the selected text is the find text and so is replaced first:
// compared without regard to case whatever the options say. Never for an
// empty find text, which would otherwise "match" an empty selection and put
// the replace text in at the caret.
bool SelectionIsFindText(std::string_view selected, std::string_view findText);
