// The README's Keys table, read from the source tree, against the key table
// the program runs on: the same keys, and the wheel where the README says.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/key_table.h"

namespace {

using Key = std::tuple<CommandKey, bool, bool>;  // key, Shift, Ctrl

// One row of the README's Keys table: the key names of its first cell, split on " / ", and its
// second cell as written.
struct ReadmeRow {
    std::vector<std::string> keys;  // "F6 / F7" gives two
    std::string command;
};

// Strips spaces only, not tabs. A text of spaces alone gives the empty string, since
// find_first_not_of then returns npos.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Splits at every occurrence of separator, keeping empty parts. A text without the separator gives
// one part, the whole text, and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The rows under "## Keys", past the heading row and its rule.
std::vector<ReadmeRow> readmeKeys() {
    // SCRIVANE_README names the README's path. A file that cannot be opened reads as no lines,
    // hence no rows, which SameKeysAsTheKeyTable reports.
    std::ifstream readme(SCRIVANE_README);
    std::vector<ReadmeRow> rows;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        // Any second-level heading ends the current section, and only "## Keys" starts one, so
        // rows of other tables are skipped.
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Keys";
            continue;
        }
        // Only lines starting with a pipe and a space are rows, and the heading row starting "|
        // Key " is dropped. A rule line such as "|---|---|" has no space after its pipe and is
        // skipped too.
        if (!inSection || line.rfind("| ", 0) != 0 || line.rfind("| Key ", 0) == 0) {
            continue;
        }
        // Splitting on " | " leaves "| " on the first cell and " |" on the last. A row with more
        // columns, or a command containing " | ", gives more than two cells.
        const std::vector<std::string> cells = split(line, " | ");
        if (cells.size() != 2) {
            ADD_FAILURE() << "not a two-column row: " << line;
            continue;
        }
        // substr(2) drops the leading "| " before the key cell is trimmed and split into names.
        rows.push_back({split(trimmed(cells[0].substr(2)), " / "), cells[1]});
    }
    return rows;
}

const std::map<std::string, CommandKey> kNames = {
    {"F1", CommandKey::F1},   {"F2", CommandKey::F2},   {"F3", CommandKey::F3},
    {"F4", CommandKey::F4},   {"F5", CommandKey::F5},   {"F6", CommandKey::F6},
    {"F7", CommandKey::F7},   {"F8", CommandKey::F8},   {"F9", CommandKey::F9},
    {"F10", CommandKey::F10}, {"F11", CommandKey::F11}, {"F12", CommandKey::F12},
    {"P", CommandKey::P}};

// A name outside kNames gives nothing; the wheel keys have no name there.
std::optional<CommandKey> keyNamed(const std::string& name) {
    const auto found = kNames.find(name);
    return found == kNames.end() ? std::nullopt : std::optional(found->second);
}

// The key as the README writes it, for readable failures.
std::string nameOf(const Key& key) {
    // A reverse lookup over kNames; a key without a name, such as the wheel, shows as "?".
    const auto named = std::find_if(kNames.begin(), kNames.end(), [&](const auto& name) {
        return name.second == std::get<0>(key);
    });
    const std::string name = named == kNames.end() ? "?" : named->first;
    // Ctrl is written before Shift whichever order the README uses, so the same key always yields
    // the same string.
    return std::string(std::get<2>(key) ? "Ctrl+" : "") + (std::get<1>(key) ? "Shift+" : "") + name;
}

// "Ctrl+Shift+F3" as the table's key; nothing for a name it does not know.
std::optional<Key> parsedKey(const std::string& text) {
    // The last part is the key name and any before it are modifiers. split never returns an empty
    // vector, so back() exists. "Ctrl+Shift+F3" gives {"Ctrl", "Shift", "F3"}, hence F3 with Shift
    // and Ctrl.
    std::vector<std::string> parts = split(text, "+");
    const std::optional<CommandKey> key = keyNamed(parts.back());
    parts.pop_back();
    bool shift = false;
    bool ctrl = false;
    for (const std::string& modifier : parts) {
        if (modifier == "Shift") {
            shift = true;
        } else if (modifier == "Ctrl") {
            ctrl = true;
        } else {
            // Any other modifier, Alt included, makes the whole name unknown.
            return std::nullopt;
        }
    }
    return key ? std::optional(Key{*key, shift, ctrl}) : std::nullopt;
}

bool isWheel(CommandKey key) {
    return key == CommandKey::WheelAway || key == CommandKey::WheelTowards;
}

TEST(ReadmeKeys, SameKeysAsTheKeyTable) {
    const std::vector<ReadmeRow> rows = readmeKeys();
    // Without rows every comparison below would be between empty sets, so the test stops here.
    ASSERT_FALSE(rows.empty()) << "no Keys table in " << SCRIVANE_README;
    std::set<std::string> documented;
    for (const ReadmeRow& row : rows) {
        for (const std::string& name : row.keys) {
            const std::optional<Key> key = parsedKey(name);
            EXPECT_TRUE(key.has_value()) << "unknown key in the README: " << name;
            if (key) {
                // Keys are compared in nameOf's form, so a key written twice is caught even with
                // its modifiers in another order.
                EXPECT_TRUE(documented.insert(nameOf(*key)).second) << name << " twice";
            }
        }
    }
    std::set<std::string> bound;
    for (const KeyBinding& binding : keyBindings()) {
        // Wheel bindings are left out, as the README gives them no rows of their own.
        if (!isWheel(binding.key)) {
            bound.insert(nameOf({binding.key, binding.shift, binding.ctrl}));
        }
    }
    EXPECT_EQ(documented, bound);
}

// The wheel has no row of its own: the row of the key with the same command
// says it.
TEST(ReadmeKeys, TheWheelIsToldWithTheKeyOfTheSameCommand) {
    const std::vector<ReadmeRow> rows = readmeKeys();
    // Asks the window handler for the command a README key name gives, with Alt off; an unknown
    // name gives None.
    const auto commandOf = [](const std::string& name) {
        const std::optional<Key> key = parsedKey(name);
        return key ? keyCommand(KeyHandler::Window, std::get<0>(*key),
                                {std::get<1>(*key), std::get<2>(*key), false})
                   : KeyCommand::None;
    };
    for (const KeyBinding& binding : keyBindings()) {
        if (!isWheel(binding.key)) {
            continue;
        }
        bool told = false;
        for (const ReadmeRow& row : rows) {
            for (const std::string& name : row.keys) {
                // A wheel binding counts as documented when some row lists a key with its command
                // and that row's text mentions the wheel. told stays true once set, so the order
                // of the rows does not matter.
                told = told || (commandOf(name) == binding.command &&
                                row.command.find("Ctrl with the mouse wheel") != std::string::npos);
            }
        }
        EXPECT_TRUE(told) << "wheel command " << static_cast<int>(binding.command);
    }
}

}  // namespace
