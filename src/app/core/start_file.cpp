#include "app/core/start_file.h"

#include "app/core/command_line.h"
#include "platform/core/file_names.h"

std::vector<StartFile> startFiles(const StartFileInputs& inputs,
                                  const std::function<bool(const std::string&)>& exists) {
    std::vector<StartFile> files;
    const std::string named = absolutePath(
        commandLineFileName(inputs.arguments, inputs.executablePath), inputs.currentFolder);
    if (!named.empty() && exists(named)) {
        files.push_back({named, true});
    }
    const std::string fallback = absolutePath(inputs.defaultFile, inputs.currentFolder);
    const std::string last =
        inputs.lastFile.empty() ? fallback : absolutePath(inputs.lastFile, inputs.currentFolder);
    files.push_back({last, exists(last)});
    // A last file that is there but cannot be read must not stay the target
    // of the save at close: the default file comes behind it.
    if (files.back().load && last != fallback) {
        files.push_back({fallback, exists(fallback)});
    }
    return files;
}
