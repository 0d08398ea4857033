#include "editor/core/not_found_notice.h"

std::string NotFoundNotice(std::string_view findText) {
    // "é" is byte 0xE9 in code page 1252.
    std::string text =
        "Expression non trouv\xE9"
        "e : \"";
    text.append(findText);
    text.append("\".");
    return text;
}
