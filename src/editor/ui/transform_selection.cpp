/*
 * Runs a byte transform on the selected text, writes the result over the selection and selects the
 * original range again.
 */
#include "editor/ui/transform_selection.h"

#include "text/ui/text_area.h"

void TransformSelection(TextArea& area, void (*transform)(std::string&)) {
    // With either one empty there is nothing to convert, and the modified flag stays as it was.
    if (area.textLength() == 0 || area.selLength() == 0) {
        return;
    }
    // Saved before the replace moves the selection, so the same range can be selected afterwards.
    const int start = area.selStart();
    const int length = area.selLength();
    std::string buffer = area.selectedText();
    transform(buffer);
    area.replaceSelection(buffer);
    area.setModified(true);
    area.select(start, length);
}
