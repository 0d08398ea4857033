/*
 * Routes a property storage's read, write and clear callbacks to one settings file.
 */
#include "settings/core/file_binding.h"

namespace settings {

void ConnectToFile(TPropsStorage& storage, SettingsFile& file) {
    // The lambdas capture the file by reference, so the file must outlive every use of these
    // callbacks by the storage.
    storage.OnReadString = [&file](const std::string& section, const std::string& key,
                                   const std::string& defaultValue) {
        return file.ReadText(section, key, defaultValue);
    };
    storage.OnWriteString = [&file](const std::string& section, const std::string& key,
                                    const std::string& value) {
        file.WriteText(section, key, quoteForWrite(value));
    };
    storage.OnEraseSection = [&file](const std::string& section) { file.ClearSection(section); };
}

}  // namespace settings
