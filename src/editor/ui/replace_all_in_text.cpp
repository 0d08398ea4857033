/*
 * Applies a planned replace-all to the text area: the changed span is selected and replaced in one
 * step, then the caret goes where the plan says.
 */
#include "editor/ui/replace_all_in_text.h"

#include "editor/core/replace_all.h"
#include "text/ui/text_area.h"

int ReplaceAllInText(TextArea& area, const std::string& findText, const std::string& replaceText,
                     SearchOptions options) {
    const auto edit = PlanReplaceAll(area.text(), area.selStart(), area.selLength(), findText,
                                     replaceText, options);
    // No plan means no match, so the text and the selection stay as they were.
    if (!edit) {
        return 0;
    }
    // Only the span from the first to the last match changes.
    area.select(edit->start, edit->length);
    // A single replacement of the whole span is what lets one undo take back every match.
    area.replaceSelection(edit->newBytes);
    area.select(edit->caret, 0);
    return edit->replacements;
}
