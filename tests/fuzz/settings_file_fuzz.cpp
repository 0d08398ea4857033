// The settings file as anyone may have left it: read, every kind of stored
// property loaded from it, saved and loaded into a second window. What is
// written reads back the same, and a second save of what was loaded
// changes no value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "every_stored_property.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "settings/core/settings_file.h"

namespace {

// A cleared section takes the blank line before the next one with it, so
// a save may move blank lines; they hold nothing.
std::string withoutBlankLines(const std::string& text) {
    std::string kept;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.find_first_not_of(" \t") != std::string::npos) {
            kept += line + "\r\n";
        }
        start = end + 2;
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    const std::string path = folder.file("scrivane.ini");
    FuzzFolder::write(path, {reinterpret_cast<const char*>(data), size});

    settings::SettingsFile file(path);
    (void)file.ReadNumber("TForm1", "Gadget1_Number", 0);
    loadAndSaveEveryProperty(file);
    file.WriteText("TForm1", "Probe", "valeur « é »");
    require(file.ReadText("tform1", "PROBE", "") == "valeur « é »", "a written key reads back");
    file.Release();

    settings::SettingsFile again(path);
    require(again.contents() == file.contents(), "the written file reads back the same");
    loadAndSaveEveryProperty(again);
    require(withoutBlankLines(again.contents()) == withoutBlankLines(file.contents()),
            "saving what was loaded changes nothing");
    return 0;
}
