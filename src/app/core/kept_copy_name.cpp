/*
 * Builds the name of a side copy beside a file. The folder is kept, the name's last extension is
 * dropped, a stamp of the day and minute and any attempt number are added, and ".txt" always ends
 * it.
 */
#include "app/core/kept_copy_name.h"

#include <cstdio>

namespace {

std::string twoDigits(int value) {
    char digits[16];
    // %02d pads 5 to "05"; a wider value prints in full, since 16 bytes hold any int.
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}

// A leading dot starts a hidden name, not an extension.
std::string withoutExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    // ".bashrc" stays whole, "a.b.c" becomes "a.b", and an empty name after a trailing '/' stays
    // empty.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

std::string keptCopyPath(const std::string& path, const LocalMinute& when, int attempt) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Appended piece by piece: g++ 12 takes a chain of + for overlapping copies.
    std::string kept = path.substr(0, nameStart);
    kept.append(withoutExtension(path.substr(nameStart)));
    for (const std::string& part :
         {std::string(" (Scrivane "), twoDigits(when.day), std::string("-"), twoDigits(when.month),
          std::string("-"), std::to_string(when.year), std::string(" "), twoDigits(when.hour),
          std::string("-"), twoDigits(when.minute), std::string(")")}) {
        kept.append(part);
    }
    // Attempt 1 or lower adds nothing; attempt 2 gives "... 09-05) 2.txt".
    if (attempt > 1) {
        kept.append(" ").append(std::to_string(attempt));
    }
    kept.append(".txt");
    return kept;
}
