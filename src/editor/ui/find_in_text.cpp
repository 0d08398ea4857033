#include "editor/ui/find_in_text.h"

#include "editor/core/search.h"
#include "text/ui/text_area.h"

bool FindInText(TextArea& area, const std::string& findText, SearchOptions options) {
    if (findText.empty()) {
        return false;
    }
    // Read in place: the text area's bytes end with a 0, as the scan needs.
    const std::string_view text = area.textView();
    if (text.empty()) {
        return false;
    }
    const auto found = ScanBuffer(text.data(), static_cast<int>(text.size()), area.selStart(),
                                  area.selLength(), findText, options);
    if (!found) {
        return false;
    }
    area.select(*found, static_cast<int>(findText.size()));
    return true;
}
