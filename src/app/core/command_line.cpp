#include "app/core/command_line.h"

#include <algorithm>

#include "platform/core/trim.h"

namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) {
        if (!line.empty()) {
            line += ' ';
        }
        line += part;
    }
    return line;
}

void removeQuotes(std::string& line) {
    std::erase(line, '"');
}

// Only where the path stands as a whole word: on systems whose programs carry
// no extension, the default file "<program>.txt" contains the program's path.
void removeStandalone(std::string& line, const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::size_t at = 0;
    while ((at = line.find(path, at)) != std::string::npos) {
        const std::size_t end = at + path.size();
        const bool startsWord = at == 0 || line[at - 1] == ' ';
        const bool endsWord = end == line.size() || line[end] == ' ';
        if (startsWord && endsWord) {
            line.erase(at, path.size());
        } else {
            ++at;
        }
    }
}

}  // namespace

std::string commandLineFileName(const std::vector<std::string>& arguments,
                                const std::string& executablePath) {
    std::string line = joined(arguments);
    removeQuotes(line);
    removeStandalone(line, executablePath);
    return std::string(trimControls(line));
}
