#include "editor/ui/find_in_text.h"

#include "editor/core/search.h"
#include "platform/ui/text_area.h"

bool FindInText(TextArea& area, const std::string& findText, SearchOptions options) {
    if (findText.empty()) {
        return false;
    }
    const std::string text = area.text();
    const auto found = FindInBuffer(text, area.selStart(), area.selLength(), findText, options);
    if (!found) {
        return false;
    }
    area.select(*found, static_cast<int>(findText.size()));
    return true;
}
