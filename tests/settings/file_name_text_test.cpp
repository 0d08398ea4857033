// File names go through the settings file and come back the same, whatever
// their bytes; names that need nothing are stored as they are.
#include "settings/core/file_name_text.h"

#include <gtest/gtest.h>

#include "settings/core/settings_file.h"
#include "temp_folder.h"

namespace {

TEST(FileNameText, AnyNameReadsBackTheSameThroughTheFile) {
    TempFolder folder;
    const std::string ini = folder.file("scrivane.ini");
    const std::string names[] = {
        "/home/a/notes.txt",
        "/home/a/caf\xC3\xA9 \xE2\x82\xAC.txt",  // UTF-8, kept as it is
        "/home/a/caf\xE9.txt",                   // Latin-1 byte
        "/home/a/ligne\nsuite.txt",
        "/home/a/retour\r.txt",
        "/home/a/fin ",
        " d\xC3\xA9"
        "but",
        "\"entre guillemets\"",
        "/home/a/100%\x01.txt",
        "file:///home/a/notes.txt",
        "",
    };
    // Written as every stored property is.
    for (const std::string& name : names) {
        settings::SettingsFile file(ini);
        file.WriteText("TForm1", "OpenDialog1.FileName",
                       settings::quoteForWrite(settings::storedFileName(name)));
        file.Release();
        const std::string stored =
            settings::SettingsFile(ini).ReadText("TForm1", "OpenDialog1.FileName", "?");
        EXPECT_EQ(settings::fileNameFromStored(stored), name) << stored;
    }
}

TEST(FileNameText, PlainNamesAreStoredAsTheyAreOthersEscaped) {
    using settings::storedFileName;
    EXPECT_EQ(storedFileName("/home/a/caf\xC3\xA9 100%.txt"), "/home/a/caf\xC3\xA9 100%.txt");
    EXPECT_EQ(storedFileName("/a/caf\xE9 1%.txt"), "file:///a/caf%E9%201%25.txt");
    EXPECT_EQ(storedFileName("/a/l\nb"), "file:///a/l%0Ab");
    // A name from an older settings file is taken as it is, even with "%".
    EXPECT_EQ(settings::fileNameFromStored("/a/50%20.txt"), "/a/50%20.txt");
    // Broken escapes are kept as they are.
    EXPECT_EQ(settings::fileNameFromStored("file:///a/%4x%4"), "/a/%4x%4");
}

}  // namespace
