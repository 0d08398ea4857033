// Settings files of random bytes and random fragments of real ones: reading
// them, editing them and loading every kind of property from them must
// never crash, and what is written must read back. SCRIVANE_FUZZ_ITERATIONS
// sets how many files are tried (a long run by hand, a short one in CI).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "every_stored_property.h"
#include "settings/core/settings_file.h"
#include "temp_folder.h"

namespace {

// A value of 0 or text that atoi cannot read is raised to one run; an unset variable gives 200.
int iterations() {
    const char* text = std::getenv("SCRIVANE_FUZZ_ITERATIONS");
    return text != nullptr ? std::max(1, std::atoi(text)) : 200;
}

// The fragments are pieces of real section and key syntax, number edge cases, line-end and quote
// characters, and single or multi-byte encoding bytes, including a NUL. Random joins of them reach
// many parsing paths that random bytes alone seldom would.
const std::vector<std::string> kFragments = {
    "[",
    "]",
    "=",
    "\r\n",
    "\n",
    "\r",
    "\"",
    "'",
    " ",
    "\t",
    "[TForm1]",
    "[tform1",
    "TForm1.",
    "Gadget1_",
    "mo_Font",
    "Number",
    "Big",
    "Letter",
    "Wide",
    "Mode",
    "Flag",
    "Ratio",
    "Single",
    "Extended",
    "Text",
    "Style",
    "Digits",
    "Variant",
    "Lines",
    "Items",
    ".Count",
    "Count",
    "Item0",
    "Item1_Name",
    "Size",
    "Height",
    "Charset",
    "Name",
    "Pitch",
    "Color",
    "PageControl1_ActivePage",
    "(null)",
    "Form2.",
    "TabSheet1",
    "True",
    "mdAuto",
    "fsBold,",
    "0x",
    "-",
    "1E",
    "999999999999",
    "2147483647",
    "-2147483648",
    "3.5",
    "NAN",
    "INF",
    "\xEF\xBB\xBF",
    "\xC3\xA9",
    "\xE9",
    "\x80",
    "\xFF",
    "\xF4\x90\x80\x80",
    std::string(1, '\0'),
};

// The file is built from 0 to 199 pieces. One in ten is a random byte, one in ten is a run of up
// to 2999 copies of one letter, long enough to pass the 2047-character line cut, and the rest are
// fragments.
std::string randomFile(std::mt19937& random) {
    std::string bytes;
    const int pieces = static_cast<int>(random() % 200);
    for (int i = 0; i < pieces; ++i) {
        switch (random() % 10) {
            case 0:
                bytes += static_cast<char>(random() % 256);
                break;
            case 1:
                bytes.append(random() % 3000, static_cast<char>('a' + random() % 26));
                break;
            default:
                bytes += kFragments[random() % kFragments.size()];
        }
    }
    return bytes;
}

TEST(RandomSettingsFiles, NeverCrashAndWhatIsWrittenReadsBack) {
    TempFolder folder;
    const std::string path = folder.file("random.ini");
    // The fixed seed makes every run try the same files, so the iteration number printed on
    // failure is enough to replay it.
    std::mt19937 random(20260512);
    for (int i = 0; i < iterations(); ++i) {
        TempFolder::write(path, randomFile(random));
        settings::SettingsFile file(path);
        (void)file.ReadNumber("TForm1", "Gadget1_Number", 0);
        // The probe key is written after every property has been loaded and saved, so the round
        // trip below also covers a file those edits have reshaped.
        loadAndSaveEveryProperty(file);
        file.ClearSection("TForm1.Gadget1_Lines");
        file.WriteText("TForm1", "Probe", "value " + std::to_string(i));
        // Reading with differently cased names checks that the edit is found just as a lookup
        // would find it.
        ASSERT_EQ(file.ReadText("tform1", "PROBE", ""), "value " + std::to_string(i));
        file.Release();
        // A second object parses the released file from disk. Equal contents mean the written text
        // parses back into the same lines.
        settings::SettingsFile again(path);
        ASSERT_EQ(again.ReadText("TForm1", "Probe", ""), "value " + std::to_string(i)) << i;
        ASSERT_EQ(again.contents(), file.contents()) << i;
    }
}

}  // namespace
