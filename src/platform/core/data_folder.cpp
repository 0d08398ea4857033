#include "platform/core/data_folder.h"

#include "platform/core/file_names.h"

namespace {

// The folder above folder, which is given with its trailing separator; the
// root is its own parent and a bare name's folder is the current one.
std::string parentFolder(const std::string& folder) {
    if (folder.empty()) {
        return "../";
    }
    if (folder.size() == 1) {
        return folder;
    }
    return folderOf(folder.substr(0, folder.size() - 1));
}

}  // namespace

std::string installedDataFolder(const std::string& executablePath) {
    return parentFolder(folderOf(executablePath)) + "share/scrivane/";
}
