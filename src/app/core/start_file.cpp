#include "app/core/start_file.h"

#include "app/core/command_line.h"

std::vector<StartFile> startFiles(const StartFileInputs& inputs,
                                  const std::function<bool(const std::string&)>& exists) {
    std::vector<StartFile> files;
    const std::string named = commandLineFileName(inputs.arguments, inputs.executablePath);
    if (!named.empty() && exists(named)) {
        files.push_back({named, true});
    }
    const std::string& last = inputs.lastFile.empty() ? inputs.defaultFile : inputs.lastFile;
    files.push_back({last, exists(last)});
    // A last file that is there but cannot be read must not stay the target
    // of the save at close: the default file comes behind it.
    if (files.back().load && last != inputs.defaultFile) {
        files.push_back({inputs.defaultFile, exists(inputs.defaultFile)});
    }
    return files;
}
