/*
 * Tests how TPropsStorage saves and loads named component properties through a SettingsFile. A
 * fixture binds the storage to a file in a temporary folder and points it at the TForm1 section.
 * Each test resolves "Component.Property" lines against a fake window with ResolveStoredList and
 * then calls SaveStoredProps or LoadStoredProps. It then checks either the exact file text or the
 * values the fake window ends up holding. The cases cover scalar kinds, fonts, references to other
 * windows, string lists, collections, malformed stored text and a failing write.
 */
#include "settings/core/props_storage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_objects.h"
#include "settings/core/file_binding.h"
#include "settings/core/settings_file.h"
#include "settings/core/text_rules.h"
#include "temp_folder.h"

using settings::Component;
using settings::StoredList;
using settings::TPropsStorage;

namespace {

class PropsStorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // ConnectToFile has to run before any save or load, so that the storage reads and writes
        // this fixture's file.
        settings::ConnectToFile(storage, file);
        storage.Section = "TForm1";
    }
    // Resolving is what attaches each line to its component; lines that name nothing are dropped
    // here, so the returned list can be shorter than the input.
    StoredList listOf(const std::vector<std::string>& lines) {
        StoredList list;
        for (const std::string& line : lines)
            list.push_back({line});
        TPropsStorage::ResolveStoredList(window.form, list, true);
        return list;
    }
    void save(const std::vector<std::string>& lines) {
        StoredList list = listOf(lines);
        storage.SaveStoredProps(window.form, list);
    }
    void load(const std::vector<std::string>& lines) {
        StoredList list = listOf(lines);
        storage.LoadStoredProps(window.form, list);
    }
    // The section as the test writes it by hand, then loaded.
    void loadFrom(const std::string& keys, const std::vector<std::string>& lines) {
        // Each newline-separated "Key=value" piece of the text becomes one entry in TForm1; the
        // key is the text before the first '=' and the value is everything after it.
        for (std::size_t at = 0; at < keys.size();) {
            const std::size_t end = std::min(keys.find('\n', at), keys.size());
            const std::string line = keys.substr(at, end - at);
            const std::size_t equals = line.find('=');
            file.WriteText("TForm1", line.substr(0, equals), line.substr(equals + 1));
            at = end + 1;
        }
        load(lines);
    }

    // Members are built in declaration order, so the folder exists before the file that lives in
    // it and is removed only after that file.
    TempFolder folder;
    settings::SettingsFile file{folder.file("scrivane.ini")};
    TPropsStorage storage;
    fakes::Window window;
};

const std::vector<std::string> kScalarLines = {
    "Gadget1.Number", "Gadget1.Big",    "Gadget1.Letter",  "Gadget1.Wide",     "Gadget1.Mode",
    "Gadget1.Flag",   "Gadget1.Ratio",  "Gadget1.Single",  "Gadget1.Extended", "Gadget1.Text",
    "Gadget1.Style",  "Gadget1.Digits", "Gadget1.Variant", "Gadget1.OnClick",  "Gadget1.WideText"};

// Each value is chosen away from the fake's defaults: negative, wide, non-ASCII or multi-flag. A
// save followed by a load then proves the value really went through the file.
fakes::Values unusualValues() {
    fakes::Values v;
    v.number = static_cast<std::int32_t>(0x80000005u);
    v.big = -5000000000;
    v.letter = 0xE9;
    v.wide = U'\u20AC';
    v.mode = 2;
    v.flag = true;
    v.ratio = -1234.5;
    v.single = 0.1f;
    v.extended = 2.5;
    v.text = "padded";
    // Bits 0 and 2, which the save test expects as [fsBold,fsUnderline].
    v.style = 1u | 4u;
    // Bits 0, 3 and 31, written as [0,3,31]; bit 31 checks that the top bit of the set survives.
    v.digits = 1u | 8u | 0x80000000u;
    v.variant = "42";
    return v;
}

TEST(SplitStoredPath, SplitsAtTheFirstDotAndTrims) {
    struct Case {
        const char* line;
        const char* component;
        const char* property;
        bool ok;
    };
    // Only the first dot splits the line, so "a.b.c" keeps "b.c" as the property. Both sides must
    // be non-empty after trimming blanks, tabs and CR.
    const Case cases[] = {
        {"mo.Font", "mo", "Font", true},
        {" mo\t. Font \r", "mo", "Font", true},
        {"a.b.c", "a", "b.c", true},
        {"mo", "", "", false},
        {".Font", "", "Font", false},
        {"mo.", "mo", "", false},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        const auto path = TPropsStorage::SplitStoredPath(c.line);
        EXPECT_EQ(path.Ok, c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(path.ComponentName, c.component);
            EXPECT_EQ(path.PropertyName, c.property);
        }
    }
}

TEST_F(PropsStorageTest, ResolvingDropsBadLinesAndKeysUseTheRealNames) {
    // Only "checkbox1.checked" and "MO.Color" survive: component names match without regard to
    // case, while "Ghost" has no component and the others lack a side.
    StoredList list =
        listOf({"nodot", "checkbox1.checked", ".Color", "mo.", "Ghost.Text", "MO.Color"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Object, &window.component("CheckBox1"));
    window.checked = true;
    storage.SaveStoredProps(window.form, list);
    // The component part of the line is rewritten to the real spelling, while the property part
    // keeps the text as typed. The file key nonetheless uses the real property name,
    // CheckBox1_Checked.
    EXPECT_EQ(list[0].Text, "CheckBox1.checked");
    EXPECT_EQ(file.contents(), "[TForm1]\r\nCheckBox1_Checked=True\r\nmo_Color=-2147483643\r\n");
}

TEST_F(PropsStorageTest, LinesThatNameNothingAreFound) {
    const std::vector<std::string> unresolved = TPropsStorage::UnresolvedLines(
        window.form,
        {"nodot", "checkbox1.checked", ".Color", "mo.", "Ghost.Text", "MO.Color", "mo.Nothing"});
    // "mo.Nothing" shows that a line whose component exists is still unresolved when the property
    // does not.
    EXPECT_EQ(unresolved,
              (std::vector<std::string>{"nodot", ".Color", "mo.", "Ghost.Text", "mo.Nothing"}));
}

TEST_F(PropsStorageTest, SaveWritesTheTextOfEveryKind) {
    window.values = unusualValues();
    // The surrounding blanks are trimmed on save, so the file holds "padded".
    window.values.text = "  padded \t";
    window.values.extended = 1.0L / 3;
    save(kScalarLines);
    // No key appears for Gadget1.OnClick or Gadget1.WideText, even though both are in the saved
    // list. Extended is written with 18 significant digits.
    EXPECT_EQ(file.contents(),
              "[TForm1]\r\n"
              "Gadget1_Number=-2147483643\r\n"
              "Gadget1_Big=-5000000000\r\n"
              "Gadget1_Letter=\xC3\xA9\r\n"
              "Gadget1_Wide=\xE2\x82\xAC\r\n"
              "Gadget1_Mode=mdAuto\r\n"
              "Gadget1_Flag=True\r\n"
              "Gadget1_Ratio=-1234.5\r\n"
              "Gadget1_Single=0.1\r\n"
              "Gadget1_Extended=0.333333333333333333\r\n"
              "Gadget1_Text=padded\r\n"
              "Gadget1_Style=[fsBold,fsUnderline]\r\n"
              "Gadget1_Digits=[0,3,31]\r\n"
              "Gadget1_Variant=42\r\n");
}

TEST_F(PropsStorageTest, EmptyStringIsWrittenButEmptyCharacterIsNot) {
    window.values.text = "";
    window.values.letter = 0;
    save({"Gadget1.Text", "Gadget1.Letter"});
    // An empty string still produces a key with an empty value, while a zero character produces no
    // key at all.
    EXPECT_EQ(file.contents(), "[TForm1]\r\nGadget1_Text=\r\n");
}

TEST_F(PropsStorageTest, EveryKindComesBackAsSaved) {
    window.values = unusualValues();
    save(kScalarLines);
    window.values = fakes::Values{};
    load(kScalarLines);
    EXPECT_EQ(window.values, unusualValues());
}

TEST_F(PropsStorageTest, AbsentKeysLeaveEveryKindAsItWas) {
    window.values = unusualValues();
    window.values.text = "";
    // Non-empty lists, items and a page are set before loading, so that an untouched value can be
    // told apart from a cleared one.
    window.lines.lines = {"kept"};
    window.items.items = {{"kept", 3}};
    window.activePage = &window.component("TabSheet2");
    std::vector<std::string> all = kScalarLines;
    all.insert(all.end(), {"Gadget1.Lines", "Gadget1.Items", "PageControl1.ActivePage", "mo.Font"});
    load(all);
    fakes::Values expected = unusualValues();
    expected.text = "";
    EXPECT_EQ(window.values, expected);
    EXPECT_EQ(window.lines.lines, std::vector<std::string>{"kept"});
    ASSERT_EQ(window.items.items.size(), 1u);
    EXPECT_EQ(window.items.items[0].name, "kept");
    EXPECT_EQ(window.activePage, &window.component("TabSheet2"));
    // mo.Font keeps the fake's default FontSpec when none of its keys exist.
    EXPECT_EQ(window.font, FontSpec{});
}

struct LoadCase {
    const char* stored;  // "Key=value"
    const char* line;
    std::function<bool(const fakes::Window&)> holds;
};

TEST_F(PropsStorageTest, StoredTextsOfTheWrongFormFallBackAsTheKindSays) {
    // The booleans are read without regard to case, but only the word true is accepted.
    // Hexadecimal, out-of-range and fractional integers are refused. Enumeration names ignore
    // case. Set texts keep the known members and drop the rest: "[fsBold, FSITALIC, nonsense]"
    // gives 3, that is bits 0 and 1, and "[1, 40,x,-1 2]" gives 6, that is elements 1 and 2 only.
    const LoadCase cases[] = {
        {"CheckBox1_Checked=true", "CheckBox1.Checked", [](auto& w) { return w.checked; }},
        {"CheckBox1_Checked=TRUE", "CheckBox1.Checked", [](auto& w) { return w.checked; }},
        {"CheckBox1_Checked=yes", "CheckBox1.Checked", [](auto& w) { return !w.checked; }},
        {"Gadget1_Number=abc", "Gadget1.Number", [](auto& w) { return w.values.number == 0; }},
        {"Gadget1_Number=0x10", "Gadget1.Number", [](auto& w) { return w.values.number == 0; }},
        {"Gadget1_Number=99999999999", "Gadget1.Number",
         [](auto& w) { return w.values.number == 0; }},
        {"Gadget1_Big=1.5", "Gadget1.Big", [](auto& w) { return w.values.big == 0; }},
        {"Gadget1_Text=  spaced\t ", "Gadget1.Text",
         [](auto& w) { return w.values.text == "spaced"; }},
        {"Gadget1_Mode=MDOFF", "Gadget1.Mode", [](auto& w) { return w.values.mode == 0; }},
        {"Gadget1_Mode=mdNever", "Gadget1.Mode", [](auto& w) { return w.values.mode == 1; }},
        {"Gadget1_Style=[fsBold, FSITALIC, nonsense]", "Gadget1.Style",
         [](auto& w) { return w.values.style == 3u; }},
        {"Gadget1_Style=[]", "Gadget1.Style", [](auto& w) { return w.values.style == 0u; }},
        {"Gadget1_Style=", "Gadget1.Style", [](auto& w) { return w.values.style == 0u; }},
        {"Gadget1_Digits=[1, 40,x,-1 2]", "Gadget1.Digits",
         [](auto& w) { return w.values.digits == 6u; }},
        {"Gadget1_Letter=", "Gadget1.Letter", [](auto& w) { return w.values.letter == 'a'; }},
        {"Gadget1_Letter=\xE2\x82\xAC!", "Gadget1.Letter",
         [](auto& w) { return w.values.letter == 0x80; }},
        {"Gadget1_Wide=\xCE\xA9", "Gadget1.Wide",
         [](auto& w) { return w.values.wide == U'\u03A9'; }},
        {"Gadget1_Ratio=1E-5", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 1e-5; }},
        {"Gadget1_Ratio=-3.5e2", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == -350; }},
        {"Gadget1_Ratio=", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 0.5; }},
        {"Gadget1_Ratio=3,5", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 0.5; }},
        {"Gadget1_Ratio=INF", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 0.5; }},
        {"Gadget1_Ratio=NAN", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 0.5; }},
        {"Gadget1_Ratio=1E99999", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 0.5; }},
        // Beyond the property's own type, though not beyond the widest one.
        {"Gadget1_Ratio=1E3038", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 0.5; }},
        {"Gadget1_Ratio=-2E308", "Gadget1.Ratio", [](auto& w) { return w.values.ratio == 0.5; }},
        {"Gadget1_Single=1E39", "Gadget1.Single", [](auto& w) { return w.values.single == 0.25; }},
        {"Gadget1_Single=3E38", "Gadget1.Single",
         [](auto& w) { return w.values.single == static_cast<float>(3e38); }},
        {"Gadget1_Variant=hello", "Gadget1.Variant",
         [](auto& w) { return w.values.variant == "hello"; }},
    };
    // Every case gets a new window, file and storage, so a value left unchanged equals the fake's
    // initial one, such as Ratio 0.5 or Single 0.25.
    for (const LoadCase& c : cases) {
        fakes::Window fresh;
        settings::SettingsFile scratch(folder.file("scratch.ini"));
        TPropsStorage reader;
        settings::ConnectToFile(reader, scratch);
        reader.Section = "TForm1";
        const std::string stored = c.stored;
        const std::size_t equals = stored.find('=');
        scratch.WriteText("TForm1", stored.substr(0, equals), stored.substr(equals + 1));
        StoredList list{{c.line}};
        TPropsStorage::ResolveStoredList(fresh.form, list, true);
        reader.LoadStoredProps(fresh.form, list);
        EXPECT_TRUE(c.holds(fresh)) << c.stored;
    }
}

TEST_F(PropsStorageTest, FloatsAreWrittenWithADotAndReadUnderTheUsersSeparator) {
    // The separator affects only reading: the save below still writes "3.5", and the load accepts
    // both "3.5" and "2,25".
    storage.DecimalSeparator = ",";
    window.values.ratio = 3.5;
    save({"Gadget1.Ratio"});
    EXPECT_EQ(file.ReadText("TForm1", "Gadget1_Ratio", ""), "3.5");
    window.values.ratio = 0;
    load({"Gadget1.Ratio"});
    EXPECT_EQ(window.values.ratio, 3.5);
    file.WriteText("TForm1", "Gadget1_Ratio", "2,25");
    load({"Gadget1.Ratio"});
    EXPECT_EQ(window.values.ratio, 2.25);
}

TEST_F(PropsStorageTest, FontIsSevenKeysInNameOrderAndSizeWinsOverHeight) {
    save({"mo.Font"});
    // The font is saved as seven keys sorted by name, with style written as a set.
    EXPECT_EQ(file.contents(),
              "[TForm1]\r\nmo_FontCharset=0\r\nmo_FontColor=-2147483640\r\nmo_FontHeight=-13\r\n"
              "mo_FontName=Verdana\r\nmo_FontPitch=fpDefault\r\nmo_FontSize=10\r\n"
              "mo_FontStyle=[]\r\n");
    // Size is read after height and decides it: size 12 yields height -16, just as the saved size
    // 10 stood beside height -13.
    file.WriteText("TForm1", "mo_FontHeight", "-20");
    file.WriteText("TForm1", "mo_FontSize", "12");
    file.WriteText("TForm1", "mo_FontStyle", "[fsItalic]");
    load({"mo.Font"});
    EXPECT_EQ(window.font.height, -16);
    EXPECT_TRUE(window.font.italic);
}

TEST_F(PropsStorageTest, ARefusedValueSparesTheOtherProperties) {
    // Charset 300, an empty name and size 0 are each refused one by one, while color 255 is still
    // applied. The unknown Gadget1 property does not stop CheckBox1.Checked from loading.
    file.WriteText("TForm1", "mo_FontCharset", "300");
    file.WriteText("TForm1", "mo_FontName", "");
    file.WriteText("TForm1", "mo_FontSize", "0");
    file.WriteText("TForm1", "mo_FontColor", "255");
    file.WriteText("TForm1", "CheckBox1_Checked", "True");
    load({"mo.Font", "Gadget1.NoSuchProperty", "CheckBox1.Checked"});
    EXPECT_EQ(window.font.charset, 0);
    EXPECT_EQ(window.font.name, "Verdana");
    EXPECT_EQ(window.font.height, -13);
    EXPECT_EQ(window.font.color, 255);
    EXPECT_TRUE(window.checked);
}

// A second window "Form2" (named only by its class) holding Button1.
class ReferenceTest : public PropsStorageTest {
  protected:
    void SetUp() override {
        PropsStorageTest::SetUp();
        auto button = std::make_unique<settings::BoundComponent>("Button1", "TButton");
        // The button reports `other` as its owner, which is what makes a saved reference to it
        // carry the owner prefix.
        button->SetOwner(&other);
        other.Own(std::move(button));
        // Only "Form2", compared by sameName, finds the second window; any other owner name gets
        // nullptr.
        storage.FindWindow = [this](const std::string& name) -> settings::Component* {
            return settings::sameName(name, "Form2") ? &other : nullptr;
        };
    }
    std::string savedReference() {
        save({"PageControl1.ActivePage"});
        return file.ReadText("TForm1", "PageControl1_ActivePage", "absent");
    }
    void loadReference(const std::string& text) {
        file.WriteText("TForm1", "PageControl1_ActivePage", text);
        load({"PageControl1.ActivePage"});
    }
    settings::BoundComponent other{"", "TForm2"};
};

TEST_F(ReferenceTest, ReferencesAreStoredByNameWithAForeignOwner) {
    // A null reference is saved as the text "(null)".
    EXPECT_EQ(savedReference(), "(null)");
    window.activePage = &window.component("TabSheet2");
    EXPECT_EQ(savedReference(), "TabSheet2");
    window.activePage = other.Components()[0];
    EXPECT_EQ(savedReference(), "Form2.Button1");
}

TEST_F(ReferenceTest, ReferencesAreReadBackByOwnerAndName) {
    Component* const page1 = &window.component("TabSheet1");
    // Lowercase "tabsheet1" still finds TabSheet1, so names on load ignore case.
    loadReference("tabsheet1");
    EXPECT_EQ(window.activePage, page1);
    // An owner that FindWindow cannot find leaves the reference as it was, unlike an unknown
    // component name, which clears it below.
    loadReference("Nowhere.TabSheet2");  // no such window: unchanged
    EXPECT_EQ(window.activePage, page1);
    // Blanks around the owner, the dot and the name are trimmed, and both names ignore case.
    loadReference(" form2 . button1 ");
    EXPECT_EQ(window.activePage, other.Components()[0]);
    loadReference("TabSheet1");
    loadReference("");  // empty: unchanged
    EXPECT_EQ(window.activePage, page1);
    loadReference("Ghost");  // the owner has no such component: cleared
    EXPECT_EQ(window.activePage, nullptr);
    loadReference("TabSheet1");
    // "(NULL)" matches the null text without regard to case and clears the reference.
    loadReference("(NULL)");
    EXPECT_EQ(window.activePage, nullptr);
}

TEST_F(PropsStorageTest, StringListsHaveASectionOfTheirOwn) {
    window.lines.lines = {"first", " second "};
    save({"Gadget1.Lines"});
    // A string list is saved in its own section, named after the form section plus the key, with a
    // Count and Item0 to ItemN-1. Items keep their blanks when saved.
    EXPECT_EQ(file.contents(),
              "[TForm1.Gadget1_Lines]\r\nCount=2\r\nItem0=first\r\nItem1= second \r\n");
    window.lines.lines = {"old"};
    load({"Gadget1.Lines"});
    // On load the items are trimmed, and the old content is replaced instead of appended to.
    EXPECT_EQ(window.lines.lines, (std::vector<std::string>{"first", "second"}));
}

// The Count written beforehand stands in for a stale list section; saving an empty list removes
// that section entirely.
TEST_F(PropsStorageTest, EmptyStringListErasesItsSectionAndLoadsNothing) {
    file.WriteText("TForm1.Gadget1_Lines", "Count", "3");
    file.WriteText("TForm1", "Other", "1");
    window.lines.lines.clear();
    save({"Gadget1.Lines"});
    EXPECT_EQ(file.contents(), "[TForm1]\r\nOther=1\r\n");
    window.lines.lines = {"kept"};
    load({"Gadget1.Lines"});
    // With no section left to read, the load keeps the existing lines.
    EXPECT_EQ(window.lines.lines, std::vector<std::string>{"kept"});
}

TEST_F(PropsStorageTest, AbsurdCountsChangeNothing) {
    window.lines.lines = {"kept"};
    window.items.items = {{"kept", 1}};
    // The largest int, a negative number and a non-number are each refused as a count, so neither
    // the list nor the collection is touched.
    for (const char* count : {"2147483647", "-4", "many"}) {
        file.WriteText("TForm1.Gadget1_Lines", "Count", count);
        file.WriteText("TForm1", "Gadget1_Items.Count", count);
        load({"Gadget1.Lines", "Gadget1.Items"});
        EXPECT_EQ(window.lines.lines, std::vector<std::string>{"kept"}) << count;
        EXPECT_EQ(window.items.items.size(), 1u) << count;
    }
}

TEST_F(PropsStorageTest, CollectionsStoreTheirCountAndEachItem) {
    window.items.items = {{"x", 1}, {"y", 2}};
    save({"Gadget1.Items"});
    // A collection stores its count as a dotted key in the form section, and one Name and Width
    // key per item in a section of its own.
    EXPECT_EQ(file.contents(),
              "[TForm1]\r\nGadget1_Items.Count=2\r\n\r\n[TForm1.Gadget1_Items]\r\n"
              "Item0_Name=x\r\nItem0_Width=1\r\nItem1_Name=y\r\nItem1_Width=2\r\n");
    // Three items before the load and two after show that the loaded count sets the size.
    // openUpdates at 0 shows that every update opened during the load was closed.
    window.items.items = {{"z", 9}, {"z", 9}, {"z", 9}};
    load({"Gadget1.Items"});
    ASSERT_EQ(window.items.items.size(), 2u);
    EXPECT_EQ(window.items.items[1].name, "y");
    EXPECT_EQ(window.items.items[1].width, 2);
    EXPECT_EQ(window.items.openUpdates, 0);
}

TEST_F(PropsStorageTest, AFailedWriteEndsTheSaveAndReleasesTheWindow) {
    // The hook throws on every write, so the first saved property fails.
    storage.OnWriteString = [](const std::string&, const std::string&, const std::string&) {
        throw std::runtime_error("disk full");
    };
    StoredList list = listOf({"CheckBox1.Checked"});
    EXPECT_THROW(storage.SaveStoredProps(window.form, list), std::runtime_error);
    // Even when the save is cut short by the exception, OwnerWindow is reset.
    EXPECT_EQ(storage.OwnerWindow, nullptr);
}

}  // namespace
