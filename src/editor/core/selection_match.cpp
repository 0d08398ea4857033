/*
 * Decides whether a replace first swaps the current selection by comparing it with the find text.
 */
#include "editor/core/selection_match.h"

#include "editor/core/ansi_case.h"

bool SelectionIsFindText(std::string_view selected, std::string_view findText) {
    return !findText.empty() && SameTextIgnoringCase(selected, findText);
}
