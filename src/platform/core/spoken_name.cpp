/*
 * Builds a spoken name in two passes: it first drops accelerator ampersands, keeping one "&" for
 * each "&&", then trims blanks, removes one final colon and trims again.
 */
#include "platform/core/spoken_name.h"

#include "platform/core/trim.h"

std::string spokenName(std::string_view caption) {
    std::string name;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A lone "&", including one at the very end, is dropped; "&&" keeps one "&" and skips
            // the second.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                name += '&';
                ++i;
            }
            continue;
        }
        name += caption[i];
    }
    std::string_view trimmed = trimBlanks(name);
    if (!trimmed.empty() && trimmed.back() == ':') {
        trimmed = trimBlanks(trimmed.substr(0, trimmed.size() - 1));
    }
    return std::string(trimmed);
}
